/*
 * Opens and closes the magic screen through the modal manager and switches its skill page by tab
 * id.
 */
#include "game/screens/home/collections/SkillUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/screens/home/Tabs.h"

namespace fh {
namespace {

const RegisterType<SkillUIModal, UIModal> kSkillUIModal("SkillUIModal");

} // namespace

void SkillUIModal::Describe(Type<SkillUIModal>& type) {
    type.Field("_tabs", &SkillUIModal::_tabs);
    type.Field("_skillTapID", &SkillUIModal::_skillTapID);
    type.Field("_runeTapID", &SkillUIModal::_runeTapID);
    type.Field("_summonTapID", &SkillUIModal::_summonTapID);
    type.Field("_skillMenu", &SkillUIModal::_skillMenu);
    type.Field("_close", &SkillUIModal::_close);
}

Task<> SkillUIModal::OpenMenu() {
    co_await UIModalManager::OpenMenu<SkillUIModal>();
}

Task<> SkillUIModal::Close() {
    return UIModalManager::Close(this);
}

void SkillUIModal::ZORStart() {
    UIModal::ZORStart();
    if (_close)
        _close->onClick.Add(this, [this] { Close(); });
}

// Hiding the page first means that choosing the skill tab again switches it off and on instead of
// leaving it untouched. With another id the page stays hidden.
void SkillUIModal::OnTabSeleted(const std::string& id) const {
    _skillMenu->SetActive(false);
    _skillMenu->SetActive(id == _skillTapID);
}

} // namespace fh
