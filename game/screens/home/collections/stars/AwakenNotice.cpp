/*
 * Writes the result into a label, then shows its object with a scale tween that starts at a tenth
 * of full size.
 */
#include "game/screens/home/collections/stars/AwakenNotice.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"

namespace fh {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kGrowSeconds = 0.5f;

} // namespace

void ShowAwakenNotice(GameObject& notice, bool isSuccess) {
    const Ref<Label> label = notice.GetComponentInChildren<Label>(true);
    label->SetText(isSuccess ? "Success" : "Failed");
    label->SetColor(isSuccess ? kPureGreen : kPureRed);

    Transform* const transform = &notice.GetTransform();
    // A tween left over from a quick earlier call would go on writing the scale against the new
    // one.
    Tweens::KillAllOf(transform);
    transform->SetLocalScale(Vec3(kStartScale));
    notice.SetActive(true);
    Tweens::Scale(transform, transform, Vec3(1), kGrowSeconds).SetEase(Ease::OutBack);
}

} // namespace fh
