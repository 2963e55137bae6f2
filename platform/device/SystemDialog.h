#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <vector>

namespace fh {

namespace SystemDialogs {

/// The dialogs shown, the closed ones among them until they are next looked at. The interface lives on the main
/// thread.
inline std::vector<Ref<GameObject>>& Shown() {
    static std::vector<Ref<GameObject>> shown;
    return shown;
}

/// Whether one of the platform's own dialogs is on show. A dialog that closes is destroyed.
inline bool AnyOpen() {
    std::erase_if(Shown(), [](const Ref<GameObject>& dialog) { return !dialog; });
    return !Shown().empty();
}

} // namespace SystemDialogs

/// Shows one of the platform's own dialogs: the template named after its class, over whichever scenes come and go.
template <class Dialog>
Ref<Dialog> OpenSystemDialog() {
    const Ref<GameObject> dialog = Instantiate(*Assets::Load<GameObject>(TypeOf<Dialog>().name));
    Scenes::Keep(*dialog);
    SystemDialogs::Shown().push_back(dialog);
    return dialog->GetComponent<Dialog>();
}

} // namespace fh
