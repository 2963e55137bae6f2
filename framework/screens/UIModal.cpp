/*
 * Gives screens their shared way of opening, hiding and closing. OpenAsync waits for the
 * dependencies, fills the screen while it is inactive, then activates it and may play an intro;
 * IsBusy stays set throughout, and others wait on it. TransparentOrDisable decides in Hide, Show,
 * IsShow and CloseAsync whether visibility goes through ZorUIView or through active flags.
 */
#include "framework/screens/UIModal.h"

#include "engine/assets/ContentCheck.h"
#include "framework/screens/components/UIBaseTimelineController.h"

namespace fh {
namespace {

const RegisterType<UIModal, ZorUIView<>> kUIModal("UIModal");
const RegisterType<PopupUIModal, UIModal> kPopupUIModal("PopupUIModal");

} // namespace

void UIModal::Describe(Type<UIModal>& type) {
    type.Field("ScreenId", &UIModal::ScreenId);
    type.Field("ModalCheckPointName", &UIModal::ModalCheckPointName);
    type.Field("introAnimation", &UIModal::introAnimation);
    type.Field("outroAnimation", &UIModal::outroAnimation);
    type.Field("IsFullScreen", &UIModal::IsFullScreen);
    type.Field("IsOverrideDarkerColor", &UIModal::IsOverrideDarkerColor);
    type.Field("ScreenDarkerColor", &UIModal::ScreenDarkerColor);
    type.Field("IsTransparent", &UIModal::IsTransparent);
    type.Field("IsDestroyAfterClosed", &UIModal::IsDestroyAfterClosed);
    type.Field("ExitTime", &UIModal::ExitTime);
    type.Field("IsQueue", &UIModal::IsQueue);
    type.Field("IsEnableBlur", &UIModal::IsEnableBlur);
    type.Field("IsPlayOpenSound", &UIModal::IsPlayOpenSound);
    type.Field("IsEnableCloseByKey", &UIModal::IsEnableCloseByKey);
    type.Field("IsCloseWhenTapOutside", &UIModal::IsCloseWhenTapOutside);
    type.Field("PreventStretchFull", &UIModal::PreventStretchFull);
    type.Field("TransparentOrDisable", &UIModal::TransparentOrDisable);
    type.Field("RootUI", &UIModal::RootUI);
    type.Field("_canvas", &UIModal::_canvas);
    type.Field("dimBackground", &UIModal::dimBackground);
}

void UIModal::ZORAwake() {
    // OpenAsync waits for this flag, so an override of OnDependenciesReady that skips the base
    // would leave the opening waiting for good.
    IsDependenciesReady = false;
    StretchOverParent();
}

void UIModal::OnDependenciesReady() {
    IsDependenciesReady = true;
}

void UIModal::Validate(ContentCheck& check) const {
    check.Require(TransparentOrDisable ? bool(_canvasGroup) : bool(RootUI), "a screen needs RootUI or a canvas group");
    check.Require(IsActiveSelf(), "a screen that is stored inactive never opens");
    check.Require(ExitTime <= 0 || bool(introAnimation), "ExitTime needs an introAnimation");
}

void UIModal::Hide() {
    if (TransparentOrDisable)
        ZorUIView::Hide();
    else
        RootUI->SetActive(false);
}

void UIModal::Show() {
    if (TransparentOrDisable)
        ZorUIView::Show();
    else
        RootUI->SetActive(true);
}

bool UIModal::IsShow() const {
    // Without transparency both levels count: a screen whose own object is inactive is not shown,
    // even if RootUI is active.
    return TransparentOrDisable ? ZorUIView::IsShow() : IsActiveInHierarchy() && RootUI->IsActiveInHierarchy();
}

Task<Ref<UIModal>> UIModal::OpenAsync() {
    IsBusy = true;
    try {
        co_await WaitUntil([this] { return IsDependenciesReady; });
        co_await PopulateDataAsync(Data);
        SetActive(true);
        // The other kind is already visible through SetActive.
        if (TransparentOrDisable)
            Show();
        if (IsFullScreen)
            co_await OnFullScreenPopupOpenAsync();
        if (ExitTime > 0 && introAnimation) {
            // The fraction is cut off before the change to milliseconds: 2.7 gives 2000, and 0.5
            // gives 0. Whichever ends first, limit or intro, lets the opening go on.
            const Task<> limit = Delay(Saturate(std::trunc(ExitTime) * 1000)).AsTask();
            co_await WhenAny(limit, introAnimation->DoPlayAsync());
        }
    } catch (...) {
        // Closing waits until the screen is no longer busy, so a flag left set after a failure
        // would block it.
        IsBusy = false;
        throw;
    }
    IsBusy = false;
    co_return this;
}

Task<Ref<UIModal>> UIModal::CloseAsync() {
    IsBusy = false;
    if (TransparentOrDisable)
        Hide();
    else
        SetActive(false);
    co_return this;
}

Task<> UIModal::SetData(ScreenData data) {
    Data = std::move(data);
    return {};
}

void UIModal::StretchOverParent() {
    if (PreventStretchFull)
        return;
    // Anchors at the parent's corners with zero offsets make the screen follow the parent's size.
    GetRectTransform().SetAnchors(Vec2(0), Vec2(1));
    GetRectTransform().SetOffsets(Vec2(0), Vec2(0));
}

void PopupUIModal::Describe(Type<PopupUIModal>&) {}

void UIPrefData::Describe(Type<UIPrefData>& type) {
    type.Field("_id", &UIPrefData::_id);
    type.Field("_pref", &UIPrefData::_pref);
}

} // namespace fh
