#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Camera;
class ParticleSystem;
class PlayerProfile;

/// A request for a preview.
struct UICharacter3D {
    int _type = 0;
    std::string _id;
};

/// The stage on which screens show the hero, a dragon or the raid's dragon.
class Character3DShow : public ZORBehaviour {
public:
    // What to show.
    static constexpr int kOff = -1;
    static constexpr int kHero = 0;
    static constexpr int kDragon = 1;
    static constexpr int kRaidDragon = 2;

    static void Describe(Type<Character3DShow>& type);

    /// `id` names the dragon. Completes when its model is in place, has failed to load or was superseded.
    Task<> OnReceiveData(int type, std::string id = {});
    Task<> LoadObject(Ref<Transform> root, std::string id, int type);
    /// Makes the dragon on show follow that cell.
    void SetDragonStar(Cell<int> star);
    void PlayDragonVFX(bool isStarUp);

private:
    void OnDependenciesReady() override;
    Ref<Transform> RootOf(int type) const;

    Ref<Transform> _dragonRoot;
    Ref<Transform> _heroRoot;
    Ref<Transform> _dragonRaidRoot;
    Ref<Camera> _cam;
    Ref<ParticleSystem> _dragonLvlUp;
    Ref<ParticleSystem> _dragonStarUp;
    Ref<PlayerProfile> _userData;
    Ref<GameObject> _currentObject;
    int _latestLoad = 0;
};

} // namespace fh
