#include "game/features/tutorial/TutorialObject.h"

namespace fh {
namespace {

const RegisterType<TutorialObject, ZORBehaviour> kTutorialObject("TutorialObject");

} // namespace
} // namespace fh
