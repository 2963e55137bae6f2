#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/formation/Formation.h"
#include "game/persistence/SlotData.h"

namespace fh {

class InventoryHelper;
class PlayerProfile;
class TroopDataMng;

/// One dragon slot of the save, and the model that stands for it.
struct HeroSlotData {
    /// Calls back with the slot's number and its dragon, now and at every change.
    void Subcribe(std::function<void(int, const std::string&)> callback, Owner owner) const;

    int _index = 0;
    SlotData _data;
    Ref<CharacterBase> _model;
};

/// Keeps the equipped dragons on the battlefield, and parks the others.
class HeroesGroupMng : public ZORBehaviour {
public:
    static void Describe(Type<HeroesGroupMng>& type);

    void HeroChanged(int slot, const std::string& newID) { LoadHero(slot, newID); }
    Task<> LoadHero(int slot, std::string newID);

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    Task<> SetUpDragon(Ref<CharacterBase> dragon, std::string id);
    void Seat(int slot, Ref<CharacterBase> dragon);
    void OnBattleStarted(GameMode mode);
    void MoveAllTo(const std::vector<Ref<Transform>>& positions);

    Ref<PlayerProfile> _playerData;
    Ref<TroopDataMng> _troopData;
    Ref<InventoryHelper> _invenHelper;
    std::vector<Ref<Transform>> _heroPosList;
    /// Inactive, so that those below it do not fight.
    Ref<Transform> _pool;
    std::vector<TroopPosByGameMode> _gameModePos;

    OrderedMap<std::string, Ref<CharacterBase>> _poolDict;
    std::vector<HeroSlotData> SlotData;
    GameMode _curentGameMode = GameMode::NORMAL_MODE;
    /// The dragons stand on a dungeon's positions.
    bool _isAway = false;
};

} // namespace fh
