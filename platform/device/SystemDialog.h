#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

namespace fh {

/// Shows one of the platform's own dialogs: the template named after its class, over whichever scenes come and go.
template <class Dialog>
Ref<Dialog> OpenSystemDialog() {
    const Ref<GameObject> dialog = Instantiate(*Assets::Load<GameObject>(TypeOf<Dialog>().name));
    Scenes::Keep(*dialog);
    return dialog->GetComponent<Dialog>();
}

} // namespace fh
