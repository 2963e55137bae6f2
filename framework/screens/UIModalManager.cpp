/*
 * Keeps the stack of open screens and brings them up and down one step at a time. OpenAsync
 * refuses a type that is on top or already opening; PushAndOpen then finds or makes the screen,
 * waits its turn, deals with the screen beneath, pushes the new one and opens it. CloseModalAsync
 * takes a screen off the stack, keeps it in InactiveModals for reuse and shows the one below
 * again. _topModal mirrors the top of ActiveModals, and the IsBusy flag of a screen makes other
 * openings and closings wait for it.
 */
#include "framework/screens/UIModalManager.h"

#include "framework/screens/GameAssets.h"
#include "platform/device/SystemDialog.h"

namespace fh {
namespace {

constexpr int kMostClosedAtOnce = 4;
/// The start-up popups (offline earnings, the login track, a set-aside save) are asked for by then.
constexpr long kStartUpFrames = 2;

const RegisterType<UIModalManager, Singleton<UIModalManager>> kUIModalManager("UIModalManager");

/// Awaits a screen's hook. Its failure is logged, so that it cannot leave the stack half changed.
Task<> Tolerating(Ref<UIModal> screen, Task<> (UIModal::*hook)()) {
    try {
        co_await ((*screen).*hook)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

void UIModalManager::Describe(Type<UIModalManager>& type) {
    type.Field("_specialUI", &UIModalManager::_specialUI);
    type.Field("Root", &UIModalManager::Root);
    type.Field("RootPopup", &UIModalManager::RootPopup);
    type.Field("uiPooling", &UIModalManager::uiPooling);
    type.Field("ActiveModals", &UIModalManager::ActiveModals);
    type.Field("_defaultLoading", &UIModalManager::_defaultLoading);
    type.Method("CloseCurrentModalAsync", &UIModalManager::CloseCurrentModalAsync);
}

void UIModalManager::ZORAwake() {
    Singleton::ZORAwake();
    _awokeAtFrame = Time::Frame();
    Log::Debug("Show Game Data");
    // ActiveModals is a described field, so there may be screens on the stack before any was
    // opened here.
    UpdateTop();
    if (_topModal)
        _topModal->OnShow();
}

Task<Ref<UIModal>> UIModalManager::Open(UIModalRequest request, bool popupByDefault) {
    const Ref<UIModalManager> manager = Instance();
    if (!manager)
        return Completed(Ref<UIModal>());
    // A root named in the request takes precedence over the popup default.
    if (popupByDefault && !request.Root)
        request.Root = manager->RootPopup;
    return manager->OpenAsync(std::move(request));
}

Task<> UIModalManager::Close(Ref<UIModal> modal) {
    return IsNotNull() ? Instance()->CloseModalAsync(modal) : Task<>();
}

Task<> UIModalManager::CloseTop() {
    return Close(Top());
}

Ref<UIModal> UIModalManager::Top() {
    return IsNotNull() ? Instance()->_topModal : nullptr;
}

bool UIModalManager::IsQuiet() {
    if (!IsNotNull())
        return false;
    const Ref<UIModalManager> manager = Instance();
    // A manager that awoke at frame 10 can be quiet from frame 13 on, since the frame must be past
    // 12.
    return !manager->_topModal && manager->_opening.empty() && Time::Frame() > manager->_awokeAtFrame + kStartUpFrames;
}

Task<Ref<UIModal>> UIModalManager::OpenAsync(UIModalRequest request) {
    const TypeInfo* type = request.ScreenType;
    // Works by name because GetUIModalInstanceFromDataRequestAsync names the instance after its
    // type.
    const bool isOnTop = _topModal && _topModal->GetName() == type->name;
    // The type is entered only if it is not on top, and a second request for one still opening
    // gets null at once instead of waiting.
    if (isOnTop || !_opening.insert(type).second)
        co_return nullptr;

    const Task<Ref<UIModal>> opening = PushAndOpen(request);
    // Tied to the task rather than to this coroutine: the wait below can be cancelled while the
    // opening itself runs on, and the type must stay blocked until that ends.
    opening.OnDone(this, [this, type] { _opening.erase(type); });
    if (request.CancellationToken.CanBeCancelled())
        co_await WaitUntil([opening] { return opening.IsDone(); }, request.CancellationToken);
    const Ref<UIModal> screen = co_await opening;
    if (screen)
        co_await screen->OnShow();
    co_return screen;
}

Task<Ref<UIModal>> UIModalManager::PushAndOpen(UIModalRequest request) {
    // The screen on top must have finished opening before the stack is changed over it.
    co_await WaitUntil([this] { return !_topModal || !_topModal->IsBusy; });
    const Ref<UIModal> screen = co_await GetUIModalInstanceFromDataRequestAsync(request);
    if (!screen) {
        Log::Error("Unable to open this Modal {}", request.ScreenType->name);
        co_return nullptr;
    }
    // Keeps the screen out of sight until OpenAsync has filled it.
    screen->SetActive(false);
    // One popup is drawn at a time: a queued one waits for the others to go, any other hides the one it opens over
    // until it closes again.
    const bool isPopup = !screen->CoversDisplay();
    if (isPopup && screen->IsQueue)
        co_await WaitForTurn(request.ScreenType);
    // Read only after the wait for a turn, as the top may have changed meanwhile.
    const bool hidesPopup = isPopup && IsPopupOnTop();
    if (!request.KeepPreviousModalOpen)
        co_await CloseCurrentModalAsync();
    else if ((request.HidePreviousModal || hidesPopup) && _topModal)
        _topModal->Hide();
    // After a close this is the screen that was beneath, which CloseModalAsync has just shown
    // again, so it has to hear that it is covered.
    if (_topModal)
        co_await Tolerating(_topModal, &UIModal::OnHide);

    // Set before the push, so that a close requested from now on waits for the opening to end.
    screen->IsBusy = true;
    Guarded([&] { Broker::Publish(UIModalStateUpdate{screen, UIModalAction::Open}); });
    ActiveModals.Push(screen);
    _topModal = screen;
    SetupSpawnedPopup(*screen, request);
    co_await OpenPushed(screen, request.ModalData);
    co_return screen;
}

Task<> UIModalManager::OpenPushed(Ref<UIModal> screen, ScreenData data) {
    std::exception_ptr failure;
    try {
        co_await screen->SetData(std::move(data));
        co_await screen->OpenAsync();
    } catch (...) {
        // A handler cannot contain co_await, so the failure is kept and the clean-up is done
        // below.
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The screen may have been destroyed while it was opening.
    if (screen) {
        Log::Error("{} failed to open: {}", screen->GetName(), TextOf(failure));
        // Without this CloseModalAsync would wait forever, as a failure in SetData or in an
        // override of OpenAsync may leave the flag set.
        screen->IsBusy = false;
        co_await CloseModalAsync(screen);
    }
    // Passed on only once the screen is off the stack again, so whoever awaits the opening finds
    // the stack restored.
    std::rethrow_exception(failure);
}

Task<Ref<UIModal>> UIModalManager::GetUIModalInstanceFromDataRequestAsync(UIModalRequest request) {
    const TypeInfo& type = *request.ScreenType;
    // Reuse asks for exactly the requested type; a screen of a derived type does not match.
    const auto closed = std::find_if(InactiveModals.begin(), InactiveModals.end(),
                                     [&](const Ref<UIModal>& modal) { return modal && &modal->GetType() == &type; });
    if (closed != InactiveModals.end()) {
        const Ref<UIModal> screen = *closed;
        InactiveModals.erase(closed);
        // It may have been closed while hidden beneath another screen.
        if (!screen->TransparentOrDisable && screen->RootUI)
            screen->RootUI->SetActive(true);
        co_return screen;
    }

    const Ref<UIModal> source = co_await FindTemplate(request);
    if (!source || !source->GetType().IsA(type))
        co_return nullptr;
    // Lets FindTemplate answer the next request for this type without loading.
    uiPooling[type.name] = source;
    const Ref<UIModal> screen = Instantiate(*source);
    screen->GetObject().SetName(type.name);
    co_return screen;
}

// Goes from the most specific source to the most general: the request's own template, one used
// before, an entry of _specialUI, the request's reference, and last an asset with the type's name.
// The result is null if the object found has no UIModal.
Task<Ref<UIModal>> UIModalManager::FindTemplate(UIModalRequest request) {
    const std::string& name = request.ScreenType->name;
    if (request.ModalAsset)
        co_return request.ModalAsset;
    if (const Ref<UIModal>* known = uiPooling.Find(name); known && *known)
        co_return *known;

    const auto special =
        std::find_if(_specialUI.begin(), _specialUI.end(), [&](const UIPrefData& entry) { return entry._id == name; });
    Ref<GameObject> source;
    if (special != _specialUI.end())
        source = special->_pref;
    else if (request.uiModalReference)
        source = co_await GameAssets::LoadAssetAsync<GameObject>(*request.uiModalReference);
    else
        source = co_await GameAssets::LoadAssetAsync<GameObject>(name);
    co_return source ? source->GetComponent<UIModal>() : nullptr;
}

void UIModalManager::SetupSpawnedPopup(UIModal& screen, const UIModalRequest& request) const {
    Transform& transform = screen.GetTransform();
    // Parenting comes first, since the position, scale and stretch that follow are relative to the
    // parent.
    transform.SetParent(request.Root ? request.Root : Root, false);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    transform.SetAsLastSibling();
    screen.StretchOverParent();
}

Task<> UIModalManager::CloseModalAsync(Ref<UIModal> modal) {
    co_await WaitUntil([modal] { return !modal || !modal->IsBusy; });
    // The order matters: a screen enters _closing only if it is really on the stack, and a second
    // close of the same screen stops here.
    if (!modal || !ActiveModals.Contains(modal) || !_closing.insert(modal->GetInstanceId()).second)
        co_return;

    Guarded([&] { Broker::Publish(UIModalStateUpdate{modal, UIModalAction::Closing}); });
    co_await modal->CloseAsync();
    modal->GetTransform().SetAsFirstSibling();
    co_await Tolerating(modal, &UIModal::OnHide);

    // Asked after the waits above, during which another screen may have been pushed, and before
    // UpdateTop changes the answer.
    const bool wasOnTop = modal == _topModal;
    // Taken out again because the kept instance can be reopened and closed later.
    _closing.erase(modal->GetInstanceId());
    InactiveModals.push_back(modal);
    ActiveModals.Remove(modal);
    if (wasOnTop)
        UpdateTop();
    // A screen that is still opening shows itself when it is ready.
    if (wasOnTop && _topModal && !_topModal->IsBusy) {
        // The screen below is hidden only if the opening asked for it or it was a popup beneath a
        // popup; OnShow is called in either case.
        if (!_topModal->IsShow())
            _topModal->Show();
        co_await Tolerating(_topModal, &UIModal::OnShow);
    }
    Broker::Publish(UIModalStateUpdate{modal, UIModalAction::Closed});
}

Task<> UIModalManager::CloseAllUIModal() {
    // The limit ends the loop even if closing one screen brings up another. With six screens open,
    // it stops after four rounds.
    for (int closed = 0; closed < kMostClosedAtOnce && _topModal; ++closed)
        co_await CloseCurrentModalAsync();
}

bool UIModalManager::CheckIfAnyModalPassCondition(const CheckUIModal& checker) const {
    return std::any_of(ActiveModals.begin(), ActiveModals.end(),
                       [&](const Ref<UIModal>& modal) { return modal && checker(*modal); });
}

Task<> UIModalManager::WaitForTurn(const TypeInfo* type) {
    _queue.push_back(type);
    // What is asked for at the same moment and does not queue goes first.
    co_await NextFrame();
    co_await WaitUntil([this, type] {
        // A waiting type is in both _opening and _queue, so a surplus means that something is
        // opening outside the queue: with three opening and two queued, the front waits for the
        // third.
        const bool othersOpening = _opening.size() > _queue.size();
        return _queue.front() == type && !othersOpening && !IsPopupOnTop() && (!_topModal || !_topModal->IsBusy) &&
               !SystemDialogs::AnyOpen();
    });
    // The type stays in _opening until its screen is open, which makes the surplus 1 and holds
    // back the next in the queue until then.
    _queue.pop_front();
}

bool UIModalManager::IsPopupOnTop() const {
    return _topModal && !_topModal->CoversDisplay();
}

void UIModalManager::UpdateTop() {
    // Screens that were destroyed from outside count as closed.
    while (ActiveModals.Count() > 0 && !ActiveModals.Peek())
        ActiveModals.Pop();
    _topModal = ActiveModals.Count() > 0 ? ActiveModals.Peek() : nullptr;
}

} // namespace fh
