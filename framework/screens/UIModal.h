#pragma once

#include "framework/screens/ZorView.h"

namespace fh {

class UIBaseTimelineController;

class IUIModal {
public:
    virtual ~IUIModal() = default;
};

/// Marks a screen that covers the whole display.
class IFullScreenModal {
public:
    virtual ~IFullScreenModal() = default;
};

/// Marks a record that is handed to a screen when it opens.
class IScreenData {
public:
    virtual ~IScreenData() = default;
};

using ScreenData = std::shared_ptr<IScreenData>;

/// The base of every screen and popup. `UIModalManager` opens it, and keeps it for reuse once it is closed.
/// An override of `ZORAwake` or `OnDependenciesReady` calls the base first.
class UIModal : public ZorUIView<>, public IUIModal {
public:
    static void Describe(Type<UIModal>& type);

    void ZORAwake() override;
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    void Hide() override;
    void Show() override;
    bool IsShow() const override;

    /// Fills the widgets, at every opening and while the screen is still inactive. `data` may be empty.
    virtual Task<> PopulateDataAsync(ScreenData data) = 0;
    virtual Task<> PreRegister() { return {}; }
    virtual Task<Ref<UIModal>> OpenAsync();
    virtual Task<Ref<UIModal>> CloseAsync();
    virtual Task<Ref<UIModal>> OnFullScreenPopupOpenAsync() { return Completed(Ref<UIModal>(this)); }
    virtual void OnFullScreenPopupClose() {}
    /// After opening, and whenever it is the top screen again.
    virtual Task<> OnShow() { return {}; }
    /// When another screen is about to cover it, and when it closes.
    virtual Task<> OnHide() { return {}; }

    Task<> SetData(ScreenData data);
    /// Whether it covers the whole display, so that it is no popup over what lies beneath.
    bool CoversDisplay() const { return IsFullScreen || dynamic_cast<const IFullScreenModal*>(this); }
    bool IsClosedWhenTapOutside() const { return IsCloseWhenTapOutside; }
    /// Covers its parent, unless `PreventStretchFull` is set.
    void StretchOverParent();

    std::string ScreenId;
    std::string ModalCheckPointName;
    Ref<UIBaseTimelineController> introAnimation;
    Ref<UIBaseTimelineController> outroAnimation;
    bool IsFullScreen = false;
    bool IsOverrideDarkerColor = false;
    Color ScreenDarkerColor{0, 0, 0, 1};
    bool IsTransparent = false;
    bool IsDestroyAfterClosed = false;
    /// The longest the opening waits for the intro, in whole seconds. The intro plays only when this is above 0.
    float ExitTime = -1;
    /// A popup that the game opens of its own accord waits until no other popup is open, rather than show over one.
    bool IsQueue = false;
    bool IsEnableBlur = true;
    bool IsPlayOpenSound = true;
    bool IsEnableCloseByKey = true;
    bool IsCloseWhenTapOutside = true;
    bool PreventStretchFull = false;
    /// Whether it hides by alpha, in place of deactivating objects.
    bool TransparentOrDisable = false;
    Ref<GameObject> RootUI;
    Ref<Canvas> _canvas;
    Ref<GameObject> dimBackground;

    /// From its push on the stack until its opening has ended or failed.
    bool IsBusy = false;
    ScreenData Data;
    bool IsDependenciesReady = false;
};

/// A screen that is meant for the popup root.
class PopupUIModal : public UIModal {
public:
    static void Describe(Type<PopupUIModal>& type);
};

/// A screen's template under its class name.
struct UIPrefData {
    static void Describe(Type<UIPrefData>& type);

    std::string _id;
    Ref<GameObject> _pref;
};

} // namespace fh
