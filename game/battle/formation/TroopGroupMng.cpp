#include "game/battle/formation/TroopGroupMng.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/Math.h"
#include "engine/world/FollowCamera.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/PooledInstance.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"

namespace fh {

namespace {

const RegisterType<TroopGroupMng, ZORBehaviour> kTroopGroupMng("TroopGroupMng");

} // namespace

void TroopGroupMng::Describe(Type<TroopGroupMng>& type) {
    type.Field("_troopPos", &TroopGroupMng::_troopPos);
    type.Field("_gameModePos", &TroopGroupMng::_gameModePos);
    type.Field("_troopID", &TroopGroupMng::_troopID);
    type.Inject("_invenHelper", &TroopGroupMng::_invenHelper);
    type.Inject("_playerProfile", &TroopGroupMng::_playerProfile);
    type.Inject("_troopData", &TroopGroupMng::_troopData);
    type.Field("_trackerCam", &TroopGroupMng::_trackerCam);
}

Task<> TroopGroupMng::OnTroopLevelChanged(int lvl) {
    // The position is claimed before the wait, so overlapping calls neither share one nor add too many.
    while (_troopConfig && _TotalSpawned < lvl && _TotalSpawned < std::ssize(_troopPos)) {
        const Vec3 position = _troopPos[AsIndex(_TotalSpawned++)]->GetPosition();
        co_await AddSoldier(position);
    }
}

void TroopGroupMng::OnDependenciesReady() {
    LocalContext().Register<TroopGroupMng>(this);
    _troopConfig = _troopData->GetTroopConfigById(_troopID, GameItemType::Hero);

    // Every squad fields one soldier from the start, so the player owns its troop.
    const UserTroop& record = *_playerProfile->MasterData()._troopData.GetUserTroop(_troopID, GameItemType::Troop);
    record._Level.Set(std::max(record._Level.Value(), 1));
    record._instance.Set(std::max(record._instance.Value(), 1));
    record._instance.Subscribe(this, [this](int units) { OnTroopLevelChanged(units); });
    Broker::Subscribe<BattleStaredEvent>(this,
                                         [this](const BattleStaredEvent& start) { OnBattleStarted(start._mode); });
}

void TroopGroupMng::Validate(ContentCheck& check) const {
    check.RequireAsset<GameObject>(_troopID);
    for (const TroopPosByGameMode& record : _gameModePos)
        check.Require(record._troopPos.size() >= _troopPos.size(), "each mode needs a position for every soldier");
}

Task<> TroopGroupMng::AddSoldier(Vec3 position) {
    const Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(_troopID);
    if (!source)
        co_return;
    const auto soldier = PooledInstance(source, position)->GetComponent<CharacterBase>();
    if (_trackerCam)
        _trackerCam->SetLookAt(&soldier->GetTransform());
    co_await soldier->Init(_troopConfig->_attribute, _troopConfig->_ability);
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(_troopID, GameItemType::Hero);
    soldier->SetUpInvenData(item, false);
    co_await soldier->InitLockAbilities(_troopConfig->_listLockAbility);
    _alltroops.push_back(soldier);
}

void TroopGroupMng::OnBattleStarted(GameMode mode) {
    if (std::exchange(_previousMode, mode) == mode)
        return;
    const bool isHome = mode == GameMode::NORMAL_MODE;
    const TroopPosByGameMode* dungeon =
        Formation::HasOwnPositions(mode) ? Formation::Find(_gameModePos, mode) : nullptr;
    for (std::size_t i = 0; i < _alltroops.size(); ++i) {
        _alltroops[i]->SetBlockMovement(isHome);
        if (isHome || dungeon)
            Formation::Station(*_alltroops[i], (isHome ? _troopPos : dungeon->_troopPos).at(i)->GetPosition());
    }
}

} // namespace fh
