/*
 * Counts time while no chest is up, then draws a random reward, shows the chest for a limited time
 * and sends it off again. Update starts ShowChets, which has PrepareReward fill _rType, _rID and
 * _rValue before the wait for a tap begins. Both ways out, the timeout and a tap, go through
 * Close, which cancels the _visit token that ties pending waits to one chest. A claim copies the
 * reward fields first, since a later chest overwrites them, and pays only after a completed
 * advertisement.
 */
#include "game/features/rewards/FlyingChestMng.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/InventoryUIData.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

const RegisterType<FlyingChestMng, ZORBehaviour> kFlyingChestMng("FlyingChestMng");

constexpr int kLeavingMs = 800;

// An empty result means the face pays currency. PrepareReward and OnRewardClicked both branch on
// it, so what is shown and what is granted stay of the same sort.
std::optional<GameItemType> ItemKindOf(RewardTypeAll type) {
    switch (type) {
    case RewardTypeAll::I_Equipment:
        return GameItemType::HeroItem;
    case RewardTypeAll::I_Dragon:
        return GameItemType::Dragon;
    case RewardTypeAll::I_Skill:
        return GameItemType::Skill;
    default:
        return std::nullopt;
    }
}

// Call it only for faces without an item kind. Gold and troop shares pay coins; gems and both
// stones fall through to cash, as would a newly added currency face.
CurrencyType CurrencyOf(RewardTypeAll type) {
    return type == RewardTypeAll::C_Gold || type == RewardTypeAll::C_TroopShare ? CurrencyType::Coin
                                                                                : CurrencyType::Cash;
}

// At stage 10 this gives 60000 coins or 3500 cash.
BigDouble AmountAt(CurrencyType currency, int stage) {
    return currency == CurrencyType::Coin ? stage * 3000.0 + 30000 : stage * 100.0 + 2500;
}

// Integer division adds a card every second stage: stages 6 and 7 both give 13.
int CardsAt(int stage) {
    return stage / 2 + 10;
}

// The first bound that is not below the stage wins, so the table must stay in ascending order.
// Stage 25 is still UN_COMMON, 26 is RARE, 71 is EPIC and 261 is LEGEND.
Rarity RarityAt(int stage) {
    constexpr std::pair<int, Rarity> kLastStages[] = {{25, Rarity::UN_COMMON}, {70, Rarity::RARE}, {260, Rarity::EPIC}};
    for (const auto& [lastStage, rarity] : kLastStages) {
        if (stage <= lastStage)
            return rarity;
    }
    return Rarity::LEGEND;
}

// The list must not be empty, because there is no fallback item to draw. Each rarity that RarityAt
// can return therefore needs entries for all three item kinds.
template <class Config>
std::string PickFrom(const ConfigList<Config>& items) {
    return items.at(static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(items.size()))))->ID();
}

} // namespace

void FlyingChestMng::Describe(Type<FlyingChestMng>& type) {
    type.Inject("_userData", &FlyingChestMng::_userData);
    type.Inject("serverTimeUpdated", &FlyingChestMng::serverTimeUpdated);
    type.Inject("_invenHelper", &FlyingChestMng::_invenHelper);
    type.Inject("_troopData", &FlyingChestMng::_troopData);
    type.Inject("_adsService", &FlyingChestMng::_adsService);
    type.Field("_showChestTime", &FlyingChestMng::_showChestTime);
    type.Field("_showChestDuration", &FlyingChestMng::_showChestDuration);
    type.Field("_unlockLvl", &FlyingChestMng::_unlockLvl);
    type.Field("_outAnimTriger", &FlyingChestMng::_outAnimTriger);
    type.Field("_closeBtn", &FlyingChestMng::_closeBtn);
    type.Field("_claimBtn", &FlyingChestMng::_claimBtn);
    type.Field("_chestRoot", &FlyingChestMng::_chestRoot);
    type.Field("_currencyRoot", &FlyingChestMng::_currencyRoot);
    type.Field("_currencyIcon", &FlyingChestMng::_currencyIcon);
    type.Field("_rewardValue", &FlyingChestMng::_rewardValue);
    type.Field("_itemUI", &FlyingChestMng::_itemUI);
    type.Field("_itemAmount", &FlyingChestMng::_itemAmount);
}

void FlyingChestMng::OnDependenciesReady() {
    _animator = _chestRoot->GetComponent<Animator>();
    _closeBtn->onClick.Add(this, [this] { OnCloseClicked(); });
    _claimBtn->onClick.Add(this, [this] { OnRewardClicked(); });
    // The chest itself must stay the first child of _chestRoot; it is found by position, not by
    // name.
    _chestObj = &_chestRoot->GetTransform().GetChild(0).GetObject();
}

int FlyingChestMng::HighestStage() const {
    return _userData->MasterData().HeigestState().Value();
}

void FlyingChestMng::Update() {
    if (_isShowing || !DependenciesReadied())
        return;
    _chestCoundown += Time::Delta();
    // Below the unlock stage the timer keeps growing without a reset. A player who reaches that
    // stage after a full interval gets the first chest on the next update.
    if (_chestCoundown < _showChestTime || HighestStage() < _unlockLvl)
        return;
    _chestCoundown = 0;
    ShowChets();
}

Task<> FlyingChestMng::ShowChets() {
    if (_isShowing)
        co_return;
    // The new token must exist before PrepareReward runs, because that method takes its own copy
    // from _visit.
    const CancellationToken visit = _visit.Restart();
    PrepareReward();
    _isShowing = true;
    _claimBtn->SetActive(true);
    _chestRoot->SetActive(true);
    _chestObj->SetActive(true);
    // The configured duration is in seconds and the wait in milliseconds, so 10 becomes 10000. If
    // the chest is already leaving, the guard in Close makes the call below do nothing.
    co_await Delay(Saturate(_showChestDuration * 1000), visit);
    Close();
}

Task<> FlyingChestMng::PrepareReward() {
    const int stage = HighestStage();
    // Count is the exclusive bound of the draw, not a face, and must stay last in the enum.
    _rType = static_cast<RewardTypeAll>(Random::Shared().Range(0, static_cast<int>(RewardTypeAll::Count)));
    const std::optional<GameItemType> kind = ItemKindOf(_rType);
    if (!kind) {
        const CurrencyType currency = CurrencyOf(_rType);
        SetRewardData(true, _invenHelper->GetCurrencyIcon(currency), AmountAt(currency, stage));
        co_return;
    }
    // The whole reward is settled before the wait, so a tap during it cannot claim a mix of two chests.
    _rID = PickItem(*kind, RarityAt(stage));
    _rValue = CardsAt(stage);
    // The token is taken before the wait: afterwards _visit may already belong to the next chest.
    const CancellationToken visit = _visit.Token();
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(_rID, *kind);
    // SetRewardItem also writes _rValue, so a late answer for a chest that has left must not get
    // through.
    if (!visit.IsCancelled())
        SetRewardItem(item, CardsAt(stage));
}

std::string FlyingChestMng::PickItem(GameItemType type, Rarity rarity) const {
    if (type == GameItemType::HeroItem)
        return PickFrom(_troopData->GetHeroItemsByRarity(rarity));
    if (type == GameItemType::Dragon)
        return PickFrom(_troopData->GetDragonByRarity(rarity));
    return PickFrom(_troopData->GetSkillsByRarity(rarity));
}

void FlyingChestMng::SetRewardData(bool isCurrency, Ref<Sprite> icon, BigDouble value) {
    _currencyRoot->SetActive(isCurrency);
    _itemUI.As<Component>()->SetActive(!isCurrency);
    _currencyIcon->SetSprite(icon);
    _rewardValue->SetText("x" + BigString::ToUIString(value, 2, false));
    // The claim pays _rValue, so the amount is stored here together with the text that shows it.
    _rValue = value;
}

void FlyingChestMng::SetRewardItem(Ref<IInventoryUIData> data, int amount) {
    _currencyRoot->SetActive(false);
    _itemUI.As<Component>()->SetActive(true);
    _itemUI->BindData(data);
    _itemAmount->SetText(std::to_string(amount));
    _rValue = amount;
}

void FlyingChestMng::OnCloseClicked() {
    Close();
}

// _isShowing stays true until the leaving animation has had its time, which keeps Update from
// counting and ShowChets from starting. _isClosing blocks a second close or a claim in that span.
Task<> FlyingChestMng::Close() {
    if (!_isShowing || _isClosing)
        co_return;
    _isClosing = true;
    _visit.Cancel();
    _claimBtn->SetActive(false);
    _animator->SetTrigger(_outAnimTriger);
    // This wait takes no token, since the visit has just been cancelled and the cleanup below
    // still has to run.
    co_await Delay(kLeavingMs);
    _chestObj->SetActive(false);
    _chestRoot->SetActive(false);
    _isShowing = false;
    _isClosing = false;
    // The next interval is counted from the moment the chest is gone, not from when it appeared.
    _chestCoundown = 0;
}

Task<> FlyingChestMng::OnRewardClicked() {
    if (!_isShowing || _isClosing)
        co_return;
    // The next chest may come up while the advertisement runs.
    const RewardTypeAll type = _rType;
    const std::string id = _rID;
    const BigDouble amount = _rValue;
    // The chest leaves before the advertisement is asked for, so a second tap finds _isClosing set
    // and cannot claim again. An advertisement that is not completed still costs the player this
    // chest.
    Close();
    if (co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_FlyingChest) != PlayedAdsState::Completed)
        co_return;
    if (const std::optional<GameItemType> kind = ItemKindOf(type))
        _invenHelper->AddItemCard(id, amount.ToInt(), *kind);
    else
        _userData->MasterData()._currencyData.AddCurrency(CurrencyOf(type), amount);
}

} // namespace fh
