/*
 * Ties each player record's members to the text keys they are stored under, and holds what little
 * logic these records have. The Describe methods build the field tables that the save's codecs
 * walk. SaveRepair finds its number ranges through the same keys, so a key changed here must
 * change in its patterns too.
 */
#include "game/persistence/PlayerRecords.h"

#include "game/persistence/NullCheck.h"

#include <algorithm>

namespace fh {

void AttributeLevel::Describe(Type<AttributeLevel>& type) {
    type.Field("_hp", &AttributeLevel::_hp);
    type.Field("_hpRegen", &AttributeLevel::_hpRegen);
    type.Field("_atk", &AttributeLevel::_atk);
    type.Field("_critRate", &AttributeLevel::_critRate);
    type.Field("_critDame", &AttributeLevel::_critDame);
    type.Field("_dragonAtk", &AttributeLevel::_dragonAtk);
    type.Field("_dragonHp", &AttributeLevel::_dragonHp);
    type.Field("_dragonHpRegen", &AttributeLevel::_dragonHpRegen);
}

void SummonTypeData::Describe(Type<SummonTypeData>& type) {
    type.Field("_Level", &SummonTypeData::_Level);
    type.Field("_Progress", &SummonTypeData::_Progress);
}

void SummonUserData::Describe(Type<SummonUserData>& type) {
    type.Field("_dataDict", &SummonUserData::_dataDict);
}

SummonUserData::SummonUserData() {
    using enum GameItemType;
    // Gives each of these kinds an entry from the start, at level 1 with no progress.
    for (const GameItemType kind : {Hero, Skill, HeroItem, Dragon, Rune})
        _dataDict[kind] = {};
}

void BlessingItem::Describe(Type<BlessingItem>& type) {
    type.Field("RemainSecond", &BlessingItem::RemainSecond);
    type.Field("IsActive", &BlessingItem::IsActive);
    type.Field("ActivedTime", &BlessingItem::ActivedTime);
}

void BlessingData::Describe(Type<BlessingData>& type) {
    type.Field("DataDict", &BlessingData::DataDict);
}

void TutorialData::Describe(Type<TutorialData>& type) {
    type.Field("_finishedTut", &TutorialData::_finishedTut);
}

bool TutorialData::IsTutDone(std::string_view id) const {
    return std::find(_finishedTut.begin(), _finishedTut.end(), id) != _finishedTut.end();
}

// A repeated id is ignored, so finishing a chapter twice leaves one entry.
void TutorialData::SetFinishTut(std::string_view id) {
    if (!IsTutDone(id))
        _finishedTut.emplace_back(id);
}

void UserSetting::Describe(Type<UserSetting>& type) {
    type.Field("Sound", &UserSetting::Sound);
}

void DragonAdsData::Describe(Type<DragonAdsData>& type) {
    type.Field("_numOfViewAds", &DragonAdsData::_numOfViewAds);
    type.Field("_isClaimed", &DragonAdsData::_isClaimed).With(MayBeNull{});
    type.Field("_requireViewAds", &DragonAdsData::_requireViewAds);
}

} // namespace fh
