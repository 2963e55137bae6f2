/*
 * Rolls a summon, lays its cards out in shuffled order and uncovers them one after another, then
 * offers the next summon. SummonedUIData::Summon grants the items and collects their records;
 * LoadData binds them to the cells that already exist under _contentRoot and starts ShowResults.
 * Resummon goes through the same steps without leaving the popup. The source _reveal ties the
 * asynchronous parts together: a restart ends the run before it, and a roll whose token was
 * cancelled is not loaded.
 */
#include "game/screens/features/summon/SummonedPopupUIModal.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ContentCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/SummonData.h"
#include "game/screens/features/summon/SummonedItemUI.h"
#include "game/services/AudioMng.h"

namespace fh {
namespace {

constexpr int kVibrato = 15;
constexpr float kRowShakeSeconds = 0.6f;
constexpr Vec3 kRowShake{4, 10, 0};
constexpr float kNewItemShakePower = 6;
constexpr float kCardShakeSeconds = 0.4f;
constexpr Vec3 kCardShake{9, 15, 0};
constexpr int kCardPauseMs = 60;
constexpr int kNewCardPauseMs = 450;
/// With more new cards than this, none is dwelt on.
constexpr int kMostCardsDweltOn = 5;

const RegisterType<RarityFlourish, Component> kRarityFlourish("RarityFlourish");
const RegisterType<SummonedPopupUIModal, UIModal> kSummonedPopupUIModal("SummonedPopupUIModal");

} // namespace

Task<std::shared_ptr<SummonedUIData>> SummonedUIData::Summon(Ref<SummonData> summoner, Ref<InventoryHelper> inventory,
                                                             int number, GameItemType type) {
    // Granting is finished before the first co_await, so cancelling the reveal later drops only
    // the display and not the items.
    const SummonTroopResult result = summoner->SummonArmy(number, type, true);
    const auto data = std::make_shared<SummonedUIData>();
    data->_newItemList = result._newItemList;
    data->_type = type;
    // _data and _numOfCard grow together, so one index serves both. Two copies of one item and
    // three of another give two records, with counts 2 and 3.
    for (const auto& [id, count] : result._resultDict) {
        data->_data.push_back((co_await inventory->GetInventoryData(id, type, count)).As<GeneralInventoryUIData>());
        data->_numOfCard.push_back(count);
    }
    co_return data;
}

void RarityFlourish::Describe(Type<RarityFlourish>& type) {
    type.Field("_effects", &RarityFlourish::_effects);
}

void RarityFlourish::Show(Rarity rarity) const {
    // Effects above the card's rarity are switched off explicitly, since the cell is used again
    // and may still show those of a rarer card.
    for (const auto& [from, effect] : _effects)
        effect->SetActive(rarity >= from);
}

void SummonedPopupUIModal::Describe(Type<SummonedPopupUIModal>& type) {
    type.Field("_contentRoot", &SummonedPopupUIModal::_contentRoot);
    type.Field("_x5", &SummonedPopupUIModal::_x5);
    type.Field("_x15", &SummonedPopupUIModal::_x15);
    type.Field("_runeSummonBtn", &SummonedPopupUIModal::_runeSummonBtn);
    type.Inject("_summoner", &SummonedPopupUIModal::_summoner);
    type.Field("_costx5", &SummonedPopupUIModal::_costx5);
    type.Field("_costx15", &SummonedPopupUIModal::_costx15);
    type.Inject("_invenHelper", &SummonedPopupUIModal::_invenHelper);
    type.Inject("_userProfile", &SummonedPopupUIModal::_userProfile);
    type.Inject("_audio", &SummonedPopupUIModal::_audio);
}

Task<> SummonedPopupUIModal::OpenMenu(std::shared_ptr<SummonedUIData> data) {
    co_await UIModalManager::OpenPopup<SummonedPopupUIModal>(data);
}

void SummonedPopupUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    OfferSummon(_x5, CurrencyType::Cash, _costx5, kSmallSummon);
    OfferSummon(_x15, CurrencyType::Cash, _costx15, kLargeSummon);
    // A popup may be built without this button. It shares the price figure and the size of the
    // large summon, but is paid in Rune_Summon_Stone.
    if (_runeSummonBtn)
        OfferSummon(_runeSummonBtn, CurrencyType::Rune_Summon_Stone, _costx15, kLargeSummon);
}

void SummonedPopupUIModal::Validate(ContentCheck& check) const {
    UIModal::Validate(check);
    // Each card takes a cell of its own and LoadData creates none, so the root needs 15 children
    // for the large summon.
    check.Require(_contentRoot->ChildCount() >= kLargeSummon, "there are fewer cells than a summon has cards");
}

void SummonedPopupUIModal::OfferSummon(Ref<Button> button, CurrencyType currency, int price, int number) {
    const Cell<BigDouble> balance = _userProfile->MasterData()._currencyData.GetCurrencyByType(currency);
    balance.Subscribe(this, [button, price](BigDouble amount) { button->SetInteractable(amount >= price); });
    button->onClick.Add(this, [this, balance, price, number] {
        balance.Add(-price);
        Resummon(number);
    });
}

Task<> SummonedPopupUIModal::PopulateDataAsync(ScreenData data) {
    if (const auto summoned = std::dynamic_pointer_cast<SummonedUIData>(data))
        LoadData(summoned);
    return {};
}

Task<> SummonedPopupUIModal::OnHide() {
    // Closed, as against covered.
    if (!IsActiveSelf())
        _reveal.Cancel();
    return {};
}

void SummonedPopupUIModal::LoadData(std::shared_ptr<SummonedUIData> data) {
    _data = std::move(data);
    ShowButtons(false);
    // A small summon after a large one needs 5 of the 15 cells, so all are hidden first and
    // ShowResults switches on just those in use.
    for (const Transform* cell : _contentRoot->Children())
        cell->SetActive(false);

    _newItemValue.clear();
    for (const Ref<GeneralInventoryUIData>& card : ShuffledCards()) {
        // The size before the push is the index of this card, which keeps _newItemValue in step
        // with the children of the root.
        const Transform& cell = _contentRoot->GetChild(static_cast<int>(_newItemValue.size()));
        _newItemValue.push_back(std::ranges::count(_data->_newItemList, card->ID()) > 0);
        // Copies of an item share one record but each has a cell to itself, so the amount is 1 and
        // not the count.
        card->_fixedAmount = 1;
        cell.GetComponent<SummonedItemUI>()->BindData(card);
        cell.GetComponent<SummonedItemUI>()->SetNewItem(_newItemValue.back());
        if (const Ref<RarityFlourish> flourish = cell.GetComponent<RarityFlourish>())
            flourish->Show(card->Rarity());
    }
    // This counts cards, not items: two copies of one new item add 2.
    _totalNewItem = static_cast<int>(std::ranges::count(_newItemValue, true));
    // One new card is enough to make the row shake six times as hard: {4, 10, 0} becomes {24, 60,
    // 0}.
    _shakePower = _totalNewItem > 0 ? kNewItemShakePower : 1;
    // The reveal is started and not awaited, so LoadData returns while cards are still appearing.
    // All cells must be bound by now, because ShowResults only switches them on.
    ShowResults(static_cast<int>(_newItemValue.size()));
}

std::vector<Ref<GeneralInventoryUIData>> SummonedPopupUIModal::ShuffledCards() const {
    std::vector<Ref<GeneralInventoryUIData>> cards;
    for (std::size_t item = 0; item < _data->_data.size(); ++item) {
        // Each card goes in at a random place among those already there, so copies of an item do
        // not simply stand together. With two cards in place the bound passed is 3; the added 1 is
        // what lets the third card go last.
        for (int card = 0; card < _data->_numOfCard.at(item); ++card)
            cards.insert(cards.begin() + Random::Cosmetic().Range(0, static_cast<int>(cards.size()) + 1),
                         _data->_data[item]);
    }
    return cards;
}

Task<> SummonedPopupUIModal::ShowResults(int count) {
    // Taking a new token ends the reveal before this one, and OnHide cancels this one through the
    // same source.
    const CancellationToken token = _reveal.Restart();
    Tweens::Shake(this, _contentRoot, kRowShakeSeconds, kRowShake * _shakePower, kVibrato);
    for (int index = 0; index < count; ++index) {
        Transform& cell = _contentRoot->GetChild(index);
        cell.SetActive(true);
        _audio->PlayUISound(UISound::CashSound);
        // With 5 new cards each of them is held for 450 ms and shaken; with 6, every card goes by
        // at 60 ms. Cards of items already owned take the short pause in both cases.
        const bool dwell = _totalNewItem <= kMostCardsDweltOn && _newItemValue.at(static_cast<std::size_t>(index));
        if (dwell) {
            // The cell must have its place in the grid before it swings about it.
            LayoutController::UpdateAll();
            Tweens::Shake(this, &cell, kCardShakeSeconds, kCardShake, kVibrato);
        }
        co_await Delay(dwell ? kNewCardPauseMs : kCardPauseMs, Clock::Real, token);
    }
    ShowButtons(true);
}

Task<> SummonedPopupUIModal::Resummon(int number) {
    // The buttons go before the roll so that they cannot be tapped while it is pending.
    // ShowResults brings them back after the last card.
    ShowButtons(false);
    // This token covers the wait for the records. If the popup is closed or another run begins
    // meanwhile, the check below fails and the result is not shown, though its items are already
    // granted.
    const CancellationToken token = _reveal.Restart();
    const auto summoned = co_await SummonedUIData::Summon(_summoner, _invenHelper, number, _data->_type);
    if (!token.IsCancelled())
        LoadData(summoned);
}

void SummonedPopupUIModal::ShowButtons(bool shown) const {
    _x5->SetActive(shown);
    _x15->SetActive(shown);
    if (_runeSummonBtn)
        _runeSummonBtn->SetActive(shown && _data->_type == GameItemType::Rune);
}

} // namespace fh
