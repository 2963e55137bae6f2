#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Marks an element that a lesson can point at. It is known from when it is first active.
class TutorialObject : public ZORBehaviour {
public:
    static void Describe(Type<TutorialObject>& type);

    void PreSetup();
    void Register();
    void Unregister();

    std::string TargetName;
    /// Goes by its path in the scene instead.
    bool AllowFullPath = false;
    Ref<RectTransform> viewPortParent;
    Ref<RectTransform> objectRect;

private:
    void ZORStart() override;
    void ZOROnDestroy() override { Unregister(); }

    bool isRegistered = false;
};

} // namespace fh
