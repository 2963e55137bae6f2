/*
 * Registers the prompt as a Component, by name, during static initialisation.
 */
#include "game/persistence/cloud/SaveConflictPrompt.h"

namespace fh {

namespace {

const RegisterType<SaveConflictPrompt, Component> kSaveConflictPrompt("SaveConflictPrompt");

} // namespace

} // namespace fh
