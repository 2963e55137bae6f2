/*
 * Draws one row of name, score and rank, where the rank appears either as a medal or as text.
 * BindData fills the whole row, and ShowRank can later replace the rank alone.
 */
#include "game/screens/features/raid/LeaderboadUIItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fh {
namespace {

constexpr int kMedals = 3;

const RegisterType<LeaderboadUIItem, Component> kLeaderboadUIItem("LeaderboadUIItem");

} // namespace

void LeaderboadUIItem::Describe(Type<LeaderboadUIItem>& type) {
    type.Field("_rankImg", &LeaderboadUIItem::_rankImg);
    type.Field("_rankIconList", &LeaderboadUIItem::_rankIconList);
    type.Field("_userRank", &LeaderboadUIItem::_userRank);
    type.Field("_userName", &LeaderboadUIItem::_userName);
    type.Field("_userScore", &LeaderboadUIItem::_userScore);
}

void LeaderboadUIItem::BindData(std::string name, int rank, int score) const {
    // Markup is turned off before the text is set, so tags in a name appear as plain characters.
    _userName->SetRichText(false);
    _userName->SetText(std::move(name));
    _userScore->SetText(std::to_string(score));
    ShowRank(rank);
}

void LeaderboadUIItem::ShowRank(int rank) const {
    const bool hasMedal = rank >= 1 && rank <= kMedals;
    _rankImg->SetActive(hasMedal);
    _userRank->SetActive(!hasMedal);
    // Rank 1 takes icon 0 and rank 3 icon 2, so the list needs three icons; at() throws if it is
    // shorter. Rank 4 reads "R.4".
    if (hasMedal)
        _rankImg->SetSprite(_rankIconList.at(static_cast<std::size_t>(rank - 1)));
    else
        _userRank->SetText(rank <= 0 ? "UnRanked" : fmt::format("R.{}", rank));
}

} // namespace fh
