#include "game/screens/widgets/ToastMng.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"

namespace fh {

namespace {

constexpr float kStartScale = 0.1f;
constexpr float kMessageSeconds = 0.5f;
constexpr float kPowerSeconds = 0.2f;

const RegisterType<ToastMng, Singleton<ToastMng>> kToastMng("ToastMng");

} // namespace

void ToastMng::Describe(Type<ToastMng>& type) {
    type.Field("_text", &ToastMng::_text);
    type.Field("_powerTxt", &ToastMng::_powerTxt);
    type.Field("_rootTxt", &ToastMng::_rootTxt);
    type.Field("_powerRoot", &ToastMng::_powerRoot);
}

void ToastMng::Show(std::string msg, Color c) {
    _text->SetText(std::move(msg));
    _text->SetColor(c);
    PopIn(*_rootTxt, kMessageSeconds);
}

void ToastMng::ShowPowerChanged(std::string msg, Color c) {
    _powerTxt->SetText(std::move(msg));
    _powerTxt->SetColor(c);
    PopIn(*_powerRoot, kPowerSeconds);
}

void ToastMng::PopIn(GameObject& root, float seconds) {
    Transform& transform = root.GetTransform();
    Tweens::KillAllOf(&transform);
    // Hiding it first restarts its timer, so a new toast does not go with what was left of the last one's time.
    root.SetActive(false);
    transform.SetLocalScale(Vec3(kStartScale));
    root.SetActive(true);
    Tweens::Scale(this, &transform, Vec3(1), seconds).SetEase(Ease::OutBack);
}

} // namespace fh
