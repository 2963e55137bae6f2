#include "game/battle/formation/HeroesGroupMng.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/Math.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/visuals/DragonStartSubcriber.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"

namespace fh {

namespace {

const RegisterType<HeroesGroupMng, ZORBehaviour> kHeroesGroupMng("HeroesGroupMng");

void MoveUnder(CharacterBase& dragon, Ref<Transform> position) {
    dragon.GetTransform().SetParent(position);
    Formation::Station(dragon, position->GetPosition());
}

} // namespace

void HeroSlotData::Subcribe(std::function<void(int, const std::string&)> callback, Owner owner) const {
    _data._equipID.Subscribe(owner, [callback, index = _index](const std::string& id) { callback(index, id); });
}

void HeroesGroupMng::Describe(Type<HeroesGroupMng>& type) {
    type.Inject("_playerData", &HeroesGroupMng::_playerData);
    type.Inject("_troopData", &HeroesGroupMng::_troopData);
    type.Inject("_invenHelper", &HeroesGroupMng::_invenHelper);
    type.Field("_heroPosList", &HeroesGroupMng::_heroPosList);
    type.Field("_pool", &HeroesGroupMng::_pool);
    type.Field("_gameModePos", &HeroesGroupMng::_gameModePos);
}

Task<> HeroesGroupMng::LoadHero(int slot, std::string newID) {
    Seat(slot, nullptr);
    if (newID.empty())
        co_return;
    Ref<GameObject> source;
    if (!_poolDict.Contains(newID)) {
        source = co_await Assets::LoadAsync<GameObject>(newID);
        // The slot may have changed meanwhile.
        if (!source || SlotData.at(AsIndex(slot))._data._equipID.Value() != newID)
            co_return;
    }
    if (const Ref<CharacterBase>* known = _poolDict.Find(newID)) {
        Seat(slot, *known);
        MoveUnder(**known, _heroPosList.at(AsIndex(slot)));
        co_return;
    }
    const Ref<Transform> position = _heroPosList.at(AsIndex(slot));
    const auto dragon =
        Instantiate(*source, position->GetPosition(), kNoRotation, position)->GetComponent<CharacterBase>();
    _poolDict[newID] = dragon;
    Seat(slot, dragon);
    co_await SetUpDragon(dragon, newID);
}

void HeroesGroupMng::OnDependenciesReady() {
    for (int i = 0; i < std::ssize(_heroPosList); ++i)
        SlotData.push_back({i, _playerData->MasterData()._troopData.GetHeroSlotData(i)});
    for (const HeroSlotData& slot : SlotData)
        slot.Subcribe(std::bind_front(&HeroesGroupMng::HeroChanged, this), this);
    Broker::Subscribe<BattleStaredEvent>(this,
                                         [this](const BattleStaredEvent& start) { OnBattleStarted(start._mode); });
}

void HeroesGroupMng::Validate(ContentCheck& check) const {
    check.Require(_pool && !_pool->IsActiveSelf(), "_pool must be an inactive object");
    for (const TroopPosByGameMode& record : _gameModePos)
        check.Require(record._troopPos.size() >= _heroPosList.size(), "each mode needs a position for every slot");
}

Task<> HeroesGroupMng::SetUpDragon(Ref<CharacterBase> dragon, std::string id) {
    const std::shared_ptr<TroopConfig> config = _troopData->GetTroopConfigById(id, GameItemType::Dragon);
    if (!config)
        co_return;
    co_await dragon->Init(config->_attribute, config->_ability);
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, GameItemType::Dragon);
    dragon->SetUpInvenData(item, false);
    co_await dragon->InitLockAbilities(config->_listLockAbility);
    if (const auto parts = dragon->GetComponentInChildren<DragonStartSubcriber>(true))
        parts->SubcribeStar(_playerData->MasterData()._troopData.GetUserTroop(id, GameItemType::Dragon)->_star);
}

/// Parks the slot's present model, and takes `dragon` out of any other slot.
void HeroesGroupMng::Seat(int slot, Ref<CharacterBase> dragon) {
    for (HeroSlotData& other : SlotData) {
        if (other._model == dragon)
            other._model = nullptr;
    }
    if (const Ref<CharacterBase> replaced = std::exchange(SlotData.at(AsIndex(slot))._model, dragon))
        replaced->GetTransform().SetParent(_pool);
}

void HeroesGroupMng::OnBattleStarted(GameMode mode) {
    const TroopPosByGameMode* dungeon =
        Formation::HasOwnPositions(mode) ? Formation::Find(_gameModePos, mode) : nullptr;
    if (dungeon) {
        MoveAllTo(dungeon->_troopPos);
        _isAway = true;
    } else if (mode == GameMode::NORMAL_MODE && (_isAway || Formation::Find(_gameModePos, _curentGameMode))) {
        MoveAllTo(_heroPosList);
        _isAway = false;
    }
    _curentGameMode = mode;
}

void HeroesGroupMng::MoveAllTo(const std::vector<Ref<Transform>>& positions) {
    for (const HeroSlotData& slot : SlotData) {
        if (slot._model)
            MoveUnder(*slot._model, positions.at(AsIndex(slot._index)));
    }
}

} // namespace fh
