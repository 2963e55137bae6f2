#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class FollowCamera;
class InventoryHelper;
class PlayerAttribute;
class TroopDataMng;

/// Puts the hero into the scene. It registers only then, so whoever depends on it can count on a hero.
class MainCharacterSpawner : public ZORBehaviour {
public:
    static void Describe(Type<MainCharacterSpawner>& type);

    Ref<GameObject> Hero() const { return _currentChar; }
    void SetHeroPos(Vec3 pos);
    Task<> OnTroopCharactorChanged(std::string HeroID);

private:
    void OnDependenciesReady() override { OnTroopCharactorChanged(_defaultHero); }
    void Validate(ContentCheck& check) const override;

    Ref<TroopDataMng> _troopData;
    Ref<InventoryHelper> _invenHelper;
    Ref<PlayerAttribute> _playerAttribute;
    Ref<Transform> _defaultPos;
    Ref<FollowCamera> _trackerCam;
    std::string _defaultHero;
    /// Covers the scene until the hero is there.
    Ref<GameObject> _loading2;

    Ref<GameObject> _currentChar;
};

} // namespace fh
