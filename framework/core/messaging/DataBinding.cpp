#include "framework/core/messaging/DataBinding.h"

namespace fh {
namespace {

/// Process-wide because a binding joins a value and its views that know nothing of each other, from any scene.
std::shared_ptr<DataBindingRegistry> instance;
const OnReset kReset([] { instance.reset(); });

} // namespace

std::shared_ptr<DataBindingRegistry> DataBindingRegistry::Instance() {
    if (!instance)
        instance = std::make_shared<DataBindingRegistry>();
    return instance;
}

void DataBindingRegistry::Dispose() {
    if (!std::exchange(IsAlreadyDisposed, true))
        instance.reset();
}

} // namespace fh
