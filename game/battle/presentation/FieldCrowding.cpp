/*
 * Measures how much the fighters hide one another on the screen. FighterBoxes collects a ScreenBox
 * for each fighter that counts, and CrowdedShare compares the boxes pair by pair. Nothing is
 * cached, so each call measures the field as it stands.
 */
#include "game/battle/presentation/FieldCrowding.h"

#include "engine/model/Mesh.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"

namespace fh {

namespace {

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Size().x * box.Size().y;
}

// Measured against the smaller box, so that a small fighter hidden behind a large one counts. With
// areas of 100 and 400, a shared area of 60 is crowded, while exactly 50 is not. A box without
// area crowds nobody.
bool Crowded(const Rect& one, const Rect& other) {
    const float smaller = std::min(Area(one), Area(other));
    return smaller > 0 && Area(one.Intersection(other)) > smaller * FieldCrowding::kCrowdedOverlap;
}

} // namespace

Rect FieldCrowding::ScreenBox(const CharacterBase& fighter, const Camera& camera) {
    const Ref<Transform> model = fighter.GetTransform().Find("Model");
    if (!model)
        return {};
    const Rect pixels = camera.GetPixelRect();
    // The corners start inside out, so that the first point in front of the camera sets both.
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>()) {
        const Ref<Mesh> mesh = renderer->GetMesh();
        if (!mesh)
            continue;
        for (const Vec3 point : mesh->points) {
            const Vec3 onScreen = camera.WorldToScreen(renderer->GetTransform().TransformPoint(point));
            // Behind the camera.
            if (onScreen.z <= 0)
                continue;
            least = glm::min(least, Vec2(onScreen));
            most = glm::max(most, Vec2(onScreen));
        }
    }
    // Cut to the picture, so that what lies off the screen cannot crowd anything.
    return Rect{least, most}.Intersection(pixels);
}

std::vector<Rect> FieldCrowding::FighterBoxes() {
    std::vector<Rect> boxes;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return boxes;
    for (const std::string_view side : {GlobalConfig::PLAYER_TAG, GlobalConfig::ENEMY_TAG}) {
        for (const CharacterBase* fighter : Sides::Members(side)) {
            if (!fighter->IsAlive() || fighter->IsSummon())
                continue;
            if (const Rect box = ScreenBox(*fighter, *camera); !box.IsEmpty())
                boxes.push_back(box);
        }
    }
    return boxes;
}

double FieldCrowding::CrowdedShare(const std::vector<Rect>& boxes) {
    long pairs = 0;
    long crowded = 0;
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        // Starts after `one`, so that each pair counts once and no box meets itself. Three boxes
        // make 3 pairs; with one of them crowded the share is 1/3.
        for (std::size_t other = one + 1; other < boxes.size(); ++other) {
            ++pairs;
            crowded += Crowded(boxes[one], boxes[other]) ? 1 : 0;
        }
    }
    return pairs == 0 ? 0 : static_cast<double>(crowded) / static_cast<double>(pairs);
}

} // namespace fh
