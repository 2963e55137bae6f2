#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Marks an element that a lesson can point at.
class TutorialObject : public ZORBehaviour {
public:
    std::string TargetName;
};

} // namespace fh
