/*
 * Enters a scene element into the tutorial manager's table under its name when it starts, and
 * takes it out when it is destroyed.
 */
#include "game/features/tutorial/TutorialObject.h"

#include "game/features/tutorial/TutorialMng.h"

namespace fh {
namespace {

const RegisterType<TutorialObject, ZORBehaviour> kTutorialObject("TutorialObject");

} // namespace

void TutorialObject::Describe(Type<TutorialObject>& type) {
    type.Field("TargetName", &TutorialObject::TargetName);
    type.Field("AllowFullPath", &TutorialObject::AllowFullPath);
    type.Field("viewPortParent", &TutorialObject::viewPortParent);
}

void TutorialObject::ZORStart() {
    // Set before registering, since a step that finds the element reads its rect.
    objectRect = &GetRectTransform();
    PreSetup();
}

void TutorialObject::PreSetup() {
    if (AllowFullPath)
        TargetName = GetObject().GetPath();
    if (!TargetName.empty())
        Register();
}

void TutorialObject::Register() {
    // The flag changes only if there is a manager, so a call made without one can be repeated
    // later. A second call does nothing.
    if (TutorialMng::IsNotNull() && !std::exchange(isRegistered, true))
        TutorialMng::Instance()->AddTutorialArrowTarget(*this);
}

void TutorialObject::Unregister() {
    if (TutorialMng::IsNotNull() && std::exchange(isRegistered, false))
        TutorialMng::Instance()->RemoveTutorialArrowTarget(*this);
}

} // namespace fh
