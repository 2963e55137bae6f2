#include "game/battle/formation/MainCharacterSpawner.h"

#include "engine/assets/ContentCheck.h"
#include "engine/world/FollowCamera.h"
#include "game/battle/PooledInstance.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/formation/Formation.h"
#include "game/data/TroopDataMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"

namespace fh {

namespace {

const RegisterType<MainCharacterSpawner, ZORBehaviour> kMainCharacterSpawner("MainCharacterSpawner");

} // namespace

void MainCharacterSpawner::Describe(Type<MainCharacterSpawner>& type) {
    type.Inject("_troopData", &MainCharacterSpawner::_troopData);
    type.Inject("_invenHelper", &MainCharacterSpawner::_invenHelper);
    type.Inject("_playerAttribute", &MainCharacterSpawner::_playerAttribute);
    type.Field("_defaultPos", &MainCharacterSpawner::_defaultPos);
    type.Field("_trackerCam", &MainCharacterSpawner::_trackerCam);
    type.Field("_defaultHero", &MainCharacterSpawner::_defaultHero);
    type.Field("_loading2", &MainCharacterSpawner::_loading2);
}

void MainCharacterSpawner::SetHeroPos(Vec3 pos) {
    Formation::Place(*_currentChar, pos);
}

Task<> MainCharacterSpawner::OnTroopCharactorChanged(std::string HeroID) {
    const std::shared_ptr<TroopConfig> config = _troopData->GetTroopConfigById(HeroID, GameItemType::Hero);
    if (!config)
        co_return;
    const Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(HeroID);
    if (!source)
        co_return;

    const auto hero = PooledInstance(source, _defaultPos->GetPosition())->GetComponent<CharacterBase>();
    co_await hero->Init(_playerAttribute->MainHeroAttributes(), config->_ability);
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(HeroID, GameItemType::Hero);
    hero->SetUpInvenData(item, true);
    co_await hero->InitLockAbilities(config->_listLockAbility);

    Destroy(std::exchange(_currentChar, &hero->GetObject()));
    _trackerCam->SetLookAt(&hero->GetTransform());
    _trackerCam->SetFollow(&hero->GetTransform());
    _loading2->SetActive(false);
    LocalContext().Register<MainCharacterSpawner>(this);
}

void MainCharacterSpawner::Validate(ContentCheck& check) const {
    check.RequireAsset<GameObject>(_defaultHero);
}

} // namespace fh
