/*
 * Takes a behaviour from Awake to OnDestroy and keeps the process-wide list that CallAllZORUpdates
 * walks. Awake lists a behaviour whose type has the update hook, then requests its dependencies
 * from the context; a type that has none becomes ready at once. Readiness, enabling, unloading and
 * destruction each set a flag, and IsUpdateReady combines these to decide whether ZORUpdate runs.
 * OnDestroy takes the behaviour off the list again.
 */
#include "framework/core/ZORBehaviour.h"

#include "framework/core/CoreDependencyContext.h"

#include <bit>

namespace fh {
namespace {

constexpr std::size_t kInitialSnapshotLength = 512;

/// The behaviours whose class overrides `ZORUpdate`, and the snapshot of them that the dispatch walks.
struct Dispatch {
    std::vector<Ref<ZORBehaviour>> BehavioursToUpdate;
    bool BehavioursToUpdateArrayNeedsUpdate = true;
    std::vector<Ref<ZORBehaviour>> BehavioursToUpdateArray{kInitialSnapshotLength};
    std::size_t BehavioursToUpdateCount = 0;

    // Awake and OnDestroy touch only the list and the flag, so a ZORUpdate that creates or
    // destroys behaviours does not disturb the walk over this copy.
    void RebuildSnapshot() {
        BehavioursToUpdateCount = BehavioursToUpdate.size();
        // The array grows to a power of two, 513 behaviours giving 1024 slots, and is not shrunk
        // here.
        if (BehavioursToUpdateArray.size() < BehavioursToUpdateCount)
            BehavioursToUpdateArray.resize(std::bit_ceil(BehavioursToUpdateCount));
        const auto end =
            std::copy(BehavioursToUpdate.begin(), BehavioursToUpdate.end(), BehavioursToUpdateArray.begin());
        // Clears references left over from a longer snapshot.
        std::fill(end, BehavioursToUpdateArray.end(), nullptr);
    }
};

/// Process-wide because the developer panel calls every `ZORUpdate` at once, whichever scene its behaviour is in.
Dispatch dispatch;
const OnReset kReset([] { dispatch = {}; });
const RegisterType<ZORBehaviour, Component> kZORBehaviour("ZORBehaviour");

} // namespace

void ZORBehaviour::CallAllZORUpdates() {
    if (std::exchange(dispatch.BehavioursToUpdateArrayNeedsUpdate, false))
        dispatch.RebuildSnapshot();
    for (std::size_t index = 0, count = dispatch.BehavioursToUpdateCount; index < count; ++index) {
        // A behaviour destroyed earlier in this walk is still in the snapshot, hence both checks.
        ZORBehaviour* behaviour = dispatch.BehavioursToUpdateArray[index].Get();
        if (behaviour && behaviour->IsUpdateReady())
            behaviour->ZORUpdate();
    }
}

DependencyContext& ZORBehaviour::LocalContext() {
    DoContextSetup_DoNotUseOutsideBehavior();
    return *_LocalContext;
}

void ZORBehaviour::DoContextSetup_DoNotUseOutsideBehavior() {
    if (_LocalContext)
        return;
    // Must be set before SetupDependencies, which calls LocalContext() and so comes back here; the
    // check above then ends the recursion.
    _LocalContext = CoreDependencyContext::StaticContext();
    SetupDependencies();
}

void ZORBehaviour::SetupDependencies() {
    const DependencyMembers& members = ZORDependencyCache::GetDependencyMembers(GetType());
    if (members.empty())
        DoDependenciesReady();
    else
        LocalContext().Request(*this, members);
}

void ZORBehaviour::DoDependenciesReady() {
    // The flag is set before the hook runs, so a repeated or nested call does nothing.
    if (std::exchange(_DependenciesReadied, true))
        return;
    SetReady(true);
    OnDependenciesReady();
}

void ZORBehaviour::OnUnloaded() {
    OnUnload();
    _Unloaded = true;
}

void ZORBehaviour::AddCleanup(std::function<void()> action) {
    AddCleanup(DisposableAction(std::move(action)));
}

void ZORBehaviour::AddCleanup(DisposableAction disposable) {
    OnDestroyDisposables.push_back(std::move(disposable));
}

void ZORBehaviour::RequestType(std::type_index type, DependencyContext::Callback callback) {
    if (DisposableAction withdrawal = LocalContext().RequestWithCallback(type, std::move(callback)))
        AddCleanup(std::move(withdrawal));
}

void ZORBehaviour::Awake() {
    ZORAwake();
    if (GetType().hooks & kZORUpdateHook) {
        dispatch.BehavioursToUpdate.emplace_back(this);
        dispatch.BehavioursToUpdateArrayNeedsUpdate = true;
    }
    // ZORAwake or an earlier caller may already have bound the context through LocalContext().
    if (_LocalContext)
        SetupDependencies();
    else
        DoContextSetup_DoNotUseOutsideBehavior();
}

void ZORBehaviour::OnEnable() {
    _IsBehaviourEnabled = true;
    ZOROnEnable();
}

void ZORBehaviour::OnDisable() {
    _IsBehaviourEnabled = false;
    ZOROnDisable();
}

void ZORBehaviour::OnDestroy() {
    if (std::exchange(_isDestroyingBehaviour, true))
        return;
    if (GetType().hooks & kZORUpdateHook) {
        std::erase(dispatch.BehavioursToUpdate, Ref<ZORBehaviour>(this));
        dispatch.BehavioursToUpdateArrayNeedsUpdate = true;
    }
    if (_LocalContext && !_Unloaded)
        _LocalContext->UnloadObject(*this);
    UnsubscribeAll();
    ZOROnDestroy();
    // The list is moved out first, so a cleanup that calls AddCleanup cannot invalidate this loop.
    for (const DisposableAction& cleanup : std::exchange(OnDestroyDisposables, {}))
        cleanup.Dispose();
}

} // namespace fh
