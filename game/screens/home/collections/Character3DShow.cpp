/*
 * Puts a pooled model on a stage that several screens can share through the local context. A
 * request switches the camera and the roots, and for a dragon it also loads the model, lets it
 * settle at a tiny scale and then reveals it. Loads can overlap, so each takes a number from
 * _latestLoad and gives up after a wait if a newer one has started.
 */
#include "game/screens/home/collections/Character3DShow.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/world/Camera.h"
#include "framework/screens/GameAssets.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/visuals/DragonStartSubcriber.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {
namespace {

constexpr int kSettleMs = 100;
/// Keeps a new model out of sight until it wears the parts of its stars.
constexpr float kUnseenScale = 0.001f;

const RegisterType<Character3DShow, ZORBehaviour> kCharacter3DShow("Character3DShow");

// Detaching the child is what shortens the list and ends the loop. The local reference holds the
// model once it has left its parent.
void ReturnChildren(const Transform& root) {
    while (root.ChildCount() > 0) {
        const Ref<GameObject> model = &root.GetChild(0).GetObject();
        model->GetTransform().SetParent(nullptr);
        ObjectPoolManager::ReturnItem(model);
        model->SetActive(false);
    }
}

void PlaceAtOrigin(Transform& model, float scale) {
    model.SetLocalPosition(Vec3(0));
    model.SetLocalRotation(kNoRotation);
    model.SetLocalScale(Vec3(scale));
}

} // namespace

void Character3DShow::Describe(Type<Character3DShow>& type) {
    type.Inject("_userData", &Character3DShow::_userData);
    type.Field("_dragonRoot", &Character3DShow::_dragonRoot);
    type.Field("_heroRoot", &Character3DShow::_heroRoot);
    type.Field("_dragonRaidRoot", &Character3DShow::_dragonRaidRoot);
    type.Field("_cam", &Character3DShow::_cam);
    type.Field("_dragonLvlUp", &Character3DShow::_dragonLvlUp);
    type.Field("_dragonStarUp", &Character3DShow::_dragonStarUp);
}

void Character3DShow::OnDependenciesReady() {
    LocalContext().Register<Character3DShow>(this);
}

// With kOff no root matches, so the camera and the three roots go dark. Just kDragon loads a
// model; the other kinds show what their root already holds.
Task<> Character3DShow::OnReceiveData(int type, std::string id) {
    _cam->SetActive(type != kOff);
    for (const int each : {kHero, kDragon, kRaidDragon})
        RootOf(each)->SetActive(each == type);
    if (type == kDragon)
        co_await LoadObject(_dragonRoot, std::move(id), type);
}

// The asset's name is the id with a suffix: UnCommon1_Verdantscale loads UnCommon1_Verdantscale_p.
// If load 1 is still waiting when load 2 starts, _latestLoad is 2 and load 1 stops at its next
// check.
Task<> Character3DShow::LoadObject(Ref<Transform> root, std::string id, int type) {
    const int load = ++_latestLoad;
    ReturnChildren(*root);
    const Ref<GameObject> source = co_await GameAssets::LoadAssetAsync<GameObject>(id + "_p");
    if (!source || load != _latestLoad)
        co_return;

    const Ref<GameObject> model = ObjectPoolManager::GetItem(source);
    model->GetTransform().SetParent(root, false);
    PlaceAtOrigin(model->GetTransform(), kUnseenScale);
    co_await Delay(kSettleMs);
    // Nothing to tidy up here: a newer load of the same root has already returned this model to
    // the pool.
    if (load != _latestLoad)
        co_return;

    PlaceAtOrigin(model->GetTransform(), 1);
    // Set before the stars are bound, because SetDragonStar works on _currentObject.
    _currentObject = model;
    if (type == kDragon)
        SetDragonStar(_userData->MasterData()._troopData.GetItemData(id, GameItemType::Dragon)->Star());
}

void Character3DShow::SetDragonStar(Cell<int> star) {
    const Ref<DragonStartSubcriber> parts =
        _currentObject ? _currentObject->GetComponent<DragonStartSubcriber>() : nullptr;
    if (parts)
        parts->SubcribeStar(std::move(star));
}

void Character3DShow::PlayDragonVFX(bool isStarUp) {
    (isStarUp ? _dragonStarUp : _dragonLvlUp)->Play();
}

Ref<Transform> Character3DShow::RootOf(int type) const {
    return type == kHero ? _heroRoot : type == kDragon ? _dragonRoot : _dragonRaidRoot;
}

} // namespace fh
