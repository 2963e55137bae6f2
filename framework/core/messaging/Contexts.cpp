/*
 * Registers the component context as a behaviour during static initialisation.
 */
#include "framework/core/messaging/Contexts.h"

namespace fh {
namespace {

const RegisterType<ZorContext, ZORBehaviour> kZorContext("ZorContext");

} // namespace
} // namespace fh
