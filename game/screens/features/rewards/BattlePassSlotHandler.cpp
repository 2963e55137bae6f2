/*
 * Shows one path reward and pays it out once it is reached. BindData stores the reward and
 * subscribes to the highest stage, the claimed flag and, for the pass column, the pass itself. Any
 * change runs Refresh, which derives the state anew and redraws the marks. Claim acts only in the
 * Claimable state, so OnClick and the screen's claim-all can call it without checking first.
 */
#include "game/screens/features/rewards/BattlePassSlotHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/features/rewards/PathManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/StoreItemDetailUIModal.h"
#include "game/services/AudioMng.h"

namespace fh {
namespace {

const RegisterType<BattlePassSlotHandler, ZORBehaviour> kBattlePassSlotHandler("BattlePassSlotHandler");

} // namespace

void BattlePassSlotHandler::Describe(Type<BattlePassSlotHandler>& type) {
    type.Inject("_invenHelper", &BattlePassSlotHandler::_invenHelper);
    type.Inject("_userData", &BattlePassSlotHandler::_userData);
    type.Inject("_audio", &BattlePassSlotHandler::_audio);
    type.Field("_icon", &BattlePassSlotHandler::_icon);
    type.Field("_value", &BattlePassSlotHandler::_value);
    type.Field("_locked", &BattlePassSlotHandler::_locked);
    type.Field("_ticked", &BattlePassSlotHandler::_ticked);
    type.Field("_noti", &BattlePassSlotHandler::_noti);
}

void BattlePassSlotHandler::OnDependenciesReady() {
    _ticked->SetActive(false);
    _noti->SetActive(false);
    GetComponent<Button>()->onClick.Add(this, [this] { OnClick(); });
}

// The arguments are taken by value because this coroutine can suspend and outlive the caller's own
// variables.
Task<> BattlePassSlotHandler::BindData(BattlePasReward data, bool isNormal, Cell<bool> isClaimed) {
    // The fields used below are injected, so binding waits for them. Until Refresh runs at the
    // end, the state stays Locked and Claim does nothing.
    co_await WaitUntil([this] { return DependenciesReadied(); });
    _data = std::move(data);
    _isNormal = isNormal;
    _isClaimed = isClaimed;

    if (IsSpecial()) {
        const Ref<IInventoryUIData> item =
            co_await _invenHelper->GetInventoryData(_data._specialRewarID, _data._specialRType);
        _icon->SetSprite(item->Icon());
        _value->SetText(std::to_string(PathManager::kSpecialCards));
    } else {
        _icon->SetSprite(_invenHelper->GetCurrencyIcon(Reward()._type));
        _value->SetText(std::to_string(Reward()._value));
    }

    _userData->MasterData().HeigestState().SubscribeToChanges(this, [this](int) { Refresh(); });
    _isClaimed.SubscribeToChanges(this, [this](bool) { Refresh(); });
    // A free cell's state does not depend on the pass, so it has no need to follow it.
    if (!_isNormal)
        Pass().SubscribeToChanges(this, [this](BigDouble) { Refresh(); });
    Refresh();
}

const Cell<BigDouble>& BattlePassSlotHandler::Pass() const {
    return _userData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Battle_pass_01);
}

void BattlePassSlotHandler::Refresh() {
    // Reaching the stage exactly is enough: a reward that requires 6 opens at 6. The pass column
    // also needs a held pass, and without one even a claimed reward shows as locked.
    const bool isReached = _userData->MasterData().HeigestState().Value() >= _data._requireValue;
    if (isReached && (_isNormal || Pass().Value() > 0))
        _state = _isClaimed.Value() ? State::Claimed : State::Claimable;
    else
        _state = State::Locked;
    onStateChanged();
}

void BattlePassSlotHandler::onStateChanged() {
    _ticked->SetActive(_state == State::Claimed);
    _noti->SetActive(_state == State::Claimable);
    _locked->SetActive(_state == State::Locked);
}

void BattlePassSlotHandler::OnClick() {
    // A special reward that cannot be claimed opens its details instead; the Claim call after it
    // then returns at once. A claimable one is claimed without the details.
    if (IsSpecial() && _state != State::Claimable)
        StoreItemDetailUIModal::OpenMenu(_data._specialRewarID, _data._specialRType);
    Claim();
}

void BattlePassSlotHandler::Claim() {
    if (_state != State::Claimable)
        return;
    if (IsSpecial()) {
        _invenHelper->AddItemCard(_data._specialRewarID, PathManager::kSpecialCards, _data._specialRType);
    } else {
        _userData->MasterData()._currencyData.AddCurrency(Reward()._type, AmountOf(Reward()));
        _audio->PlayUISound(UISound::CashSound);
    }
    // The flag is the save's own, so setting it records the claim. Claim does not touch _state
    // itself: the subscription from BindData runs Refresh, which turns the cell to Claimed and
    // closes it to further claims.
    _isClaimed.Set(true);
}

} // namespace fh
