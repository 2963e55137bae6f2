#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/collections/Dictionaries.h"
#include "framework/core/collections/Stacks.h"
#include "framework/screens/AssetReference.h"
#include "framework/screens/UIModal.h"

namespace fh {

enum class UIModalAction { Open, Closing, Closed };

/// Published on the broker when a screen is about to be pushed, begins to close and has closed.
struct UIModalStateUpdate {
    Ref<UIModal> Modal;
    UIModalAction Action = UIModalAction::Open;
};

/// What to open, and how. Built through `UIModalRequestData`.
struct UIModalRequest {
    const TypeInfo* ScreenType = nullptr;
    /// Ends the wait for the opening; the opening itself goes on.
    fh::CancellationToken CancellationToken;
    Ref<UIModal> ModalAsset;
    bool KeepPreviousModalOpen = true;
    std::optional<UIModalReference> uiModalReference;
    bool HidePreviousModal = false;
    Ref<Transform> Root;
    ScreenData ModalData;
};

/// Keeps a scene's open screens on a stack, and its closed ones for reuse.
class UIModalManager : public Singleton<UIModalManager> {
public:
    using CheckUIModal = std::function<bool(const UIModal&)>;

    static void Describe(Type<UIModalManager>& type);

    // The static operations are safe while the scenes reload: without a manager nothing opens and nothing closes.

    /// Opens a screen under the popup root or the main one. The result may be dropped.
    template <class T>
    static Task<Ref<T>> OpenMenu(ScreenData data = nullptr, bool isKeepPrevious = true, bool isPopup = false) {
        return As<T>(
            Open({.ScreenType = &TypeOf<T>(), .KeepPreviousModalOpen = isKeepPrevious, .ModalData = data}, isPopup));
    }
    template <class T>
    static Task<Ref<T>> OpenPopup(ScreenData data = nullptr) {
        return OpenMenu<T>(std::move(data), true, true);
    }
    static Task<Ref<UIModal>> Open(UIModalRequest request, bool popupByDefault);
    static Task<> Close(Ref<UIModal> modal);
    static Task<> CloseTop();
    static Ref<UIModal> Top();
    /// No screen is open and none is on its way: being opened, or still to be asked for by the scene's start, which
    /// asks within its first frames. What opens something of its own accord waits for this.
    static bool IsQuiet();

    template <class T>
    static Task<Ref<T>> As(Task<Ref<UIModal>> opening) {
        co_return (co_await opening).template As<T>();
    }

    /// Yields the screen, or none when its class is on top, is being opened already or has no template.
    Task<Ref<UIModal>> OpenAsync(UIModalRequest request);
    /// Does nothing for a screen that is not open.
    Task<> CloseModalAsync(Ref<UIModal> modal);
    Task<> CloseCurrentModalAsync() { return CloseModalAsync(_topModal); }
    /// Closes at most four.
    Task<> CloseAllUIModal();

    Ref<UIModal> TopModal() const { return _topModal; }
    void SetTopModal(Ref<UIModal> modal) { _topModal = modal; }
    void PreRegisterModal(Ref<UIModal> modal) { InactiveModals.push_back(modal); }
    bool CheckIfAnyModalPassCondition(const CheckUIModal& checker) const;

    bool DontDestroyOnLoad() const override { return false; }
    void OnLoaded() override { uiPooling.OnAfterDeserialize(); }
    void ZORAwake() override;

    Ref<Transform> Root;
    Ref<Transform> RootPopup;

private:
    Task<Ref<UIModal>> PushAndOpen(UIModalRequest request);
    Task<> OpenPushed(Ref<UIModal> screen, ScreenData data);
    Task<Ref<UIModal>> GetUIModalInstanceFromDataRequestAsync(UIModalRequest request);
    Task<Ref<UIModal>> FindTemplate(UIModalRequest request);
    void SetupSpawnedPopup(UIModal& screen, const UIModalRequest& request) const;
    void UpdateTop();
    bool IsPopupOnTop() const;
    /// Until the popups asked for before, and those that do not queue, have gone.
    Task<> WaitForTurn(const TypeInfo* type);

    std::vector<UIPrefData> _specialUI;
    SerializableDictionary<std::string, Ref<UIModal>> uiPooling;
    SlightlyBetterStack<Ref<UIModal>> ActiveModals;
    std::vector<Ref<UIModal>> InactiveModals;
    Ref<GameObject> _defaultLoading;
    Ref<UIModal> _topModal;
    /// The classes whose open is under way, and the screens whose close is.
    std::set<const TypeInfo*> _opening;
    std::set<int> _closing;
    /// The queued popups that wait for their turn, first come first.
    std::deque<const TypeInfo*> _queue;
    long _awokeAtFrame = 0;
};

/// Builds a request to open the screen class `T`.
template <class T>
class UIModalRequestData : public UIModalRequest {
public:
    explicit UIModalRequestData(Ref<UIModal> modalAsset = nullptr)
        : UIModalRequest{.ScreenType = &TypeOf<T>(), .ModalAsset = modalAsset} {}
    virtual ~UIModalRequestData() = default;

    UIModalRequestData& SetUIModalReference(UIModalReference value) { return Store(uiModalReference, value); }
    UIModalRequestData& SetModalData(ScreenData value) { return Store(ModalData, value); }
    UIModalRequestData& SetCancellationToken(fh::CancellationToken value) { return Store(CancellationToken, value); }
    UIModalRequestData& SetKeepPreviousModalOpen(bool value) { return Store(KeepPreviousModalOpen, value); }
    UIModalRequestData& SetHidePreviousModal(bool value) { return Store(HidePreviousModal, value); }
    UIModalRequestData& SetRoot(Ref<Transform> value) { return Store(Root, value); }

    /// The task takes a copy, so the request may be a temporary.
    virtual Task<Ref<T>> OpenAsync() const { return UIModalManager::As<T>(UIModalManager::Open(*this, false)); }
    virtual Task<> CloseAsync() const { return UIModalManager::Close(ModalAsset); }

private:
    template <class Field, class Value>
    UIModalRequestData& Store(Field& field, Value& value) {
        field = std::move(value);
        return *this;
    }
};

/// A request that opens under the popup root unless it names another.
template <class T>
class PopupModalRequestData : public UIModalRequestData<T> {
public:
    using UIModalRequestData<T>::UIModalRequestData;

    Task<Ref<T>> OpenAsync() const override { return UIModalManager::As<T>(UIModalManager::Open(*this, true)); }
};

} // namespace fh
