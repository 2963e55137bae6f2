#include "game/battle/presentation/CharacterHPBar.h"

#include "engine/core/Reset.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"

namespace fh {
namespace {

const RegisterType<CharacterHPBar, Component> kCharacterHPBar("CharacterHPBar");
const RegisterType<HPBarSpreader, Component> kHPBarSpreader("HPBarSpreader");

/// The bars on show, in the order they appeared.
/// Process-wide because the bars ride on combatants of both sides, which share no owner that could spread them apart.
std::vector<CharacterHPBar*> shown;
const OnReset kReset([] { shown.clear(); });

/// Pixels between two bars, one above the other.
constexpr float kGap = 1;
/// Enough for any crowd; a bar is only ever moved up.
constexpr int kMostMoves = 64;

} // namespace

void CharacterHPBar::Describe(Type<CharacterHPBar>& type) {
    type.Field("_fill", &CharacterHPBar::_fill);
    type.Field("_fillAnim", &CharacterHPBar::_fillAnim);
    type.Field("animDuration", &CharacterHPBar::animDuration);
    type.Field("hpText", &CharacterHPBar::hpText);
}

void CharacterHPBar::SetValue(float value) {
    if (hpText)
        hpText->SetText(fmt::format("{:.7G}", value));
    const float share = Clamp01(value / maxValue);
    _fill->SetFillAmount(share);

    tAnim.Complete();
    const auto trail = [this](float amount) { _fillAnim->SetFillAmount(amount); };
    tAnim = Tweens::Float(this, _fillAnim->GetFillAmount(), share, animDuration, trail).SetEase(Ease::InBack);
}

void CharacterHPBar::ShowHpText() {
    if (hpText)
        hpText->SetActive(true);
}

void CharacterHPBar::OnLoaded() {
    _place = GetTransform().GetLocalPosition();
}

void CharacterHPBar::OnEnable() {
    shown.push_back(this);
}

void CharacterHPBar::OnDisable() {
    std::erase(shown, this);
    GetTransform().SetLocalPosition(_place);
}

Rect CharacterHPBar::ScreenRect(const Camera& camera) const {
    // The bar turns to face the camera as it is drawn, so its size is taken along the camera's own axes.
    const Transform& transform = GetTransform();
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    const Vec2 size = (rect ? rect->GetRect().Size() : Vec2(0)) * Vec2(transform.GetWorldScale());
    const Transform& eye = camera.GetTransform();
    const Vec3 center = transform.GetPosition();
    const Vec2 middle(camera.WorldToScreen(center));
    const float width = glm::distance(Vec2(camera.WorldToScreen(center + eye.Right() * size.x)), middle);
    const float height = glm::distance(Vec2(camera.WorldToScreen(center + eye.Up() * size.y)), middle);
    const Vec2 half = Vec2(width, height) / 2.0f;
    return {middle - half, middle + half};
}

void CharacterHPBar::SpreadAll(const Camera& camera) {
    struct Bar {
        CharacterHPBar* bar;
        Rect rest;
    };
    std::vector<Bar> bars;
    for (CharacterHPBar* bar : shown) {
        bar->GetTransform().SetLocalPosition(bar->_place);
        bars.push_back({bar, bar->ScreenRect(camera)});
    }
    // From the bottom of the screen up, each bar goes above whatever it would cover.
    std::ranges::stable_sort(bars, std::less(), [](const Bar& bar) { return bar.rest.min.y; });
    std::vector<Rect> placed;
    for (const Bar& bar : bars) {
        Rect rect = bar.rest;
        for (int moves = 0; moves < kMostMoves; ++moves) {
            const auto below =
                std::ranges::find_if(placed, [&](const Rect& other) { return !other.Intersection(rect).IsEmpty(); });
            if (below == placed.end())
                break;
            const float rise = below->max.y + kGap - rect.min.y;
            rect.min.y += rise;
            rect.max.y += rise;
        }
        placed.push_back(rect);
        if (rect.min.y > bar.rest.min.y)
            bar.bar->Lift(rect.min.y - bar.rest.min.y, camera);
    }
}

void CharacterHPBar::Lift(float pixels, const Camera& camera) {
    const Transform& transform = GetTransform();
    const Ref<Transform> parent = transform.GetParent();
    if (!parent)
        return;
    // How many pixels one unit up of the parent's space makes at the bar's place.
    const Vec3 place = transform.GetPosition();
    const float perUnit = camera.WorldToScreen(parent->TransformPoint(parent->InverseTransformPoint(place) + kUp)).y -
                          camera.WorldToScreen(place).y;
    if (perUnit <= 0)
        return;
    GetTransform().SetLocalPosition(_place + kUp * (pixels / perUnit));
}

void HPBarSpreader::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main())
        CharacterHPBar::SpreadAll(*camera);
}

} // namespace fh
