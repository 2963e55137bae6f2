#include "game/screens/home/SaveKeeper.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/core/Text.h"
#include "game/persistence/PlayerProfile.h"
#include "game/screens/features/notices/GeneralNotiPopupUIModal.h"

namespace fh {
namespace {

const RegisterType<SaveKeeper, ZORBehaviour> kSaveKeeper("SaveKeeper");

} // namespace

void SaveKeeper::Describe(Type<SaveKeeper>& type) {
    type.Inject("_userData", &SaveKeeper::_userData);
    type.Field("_noticeKey", &SaveKeeper::_noticeKey);
}

void SaveKeeper::OnDependenciesReady() {
    _userData->SaveOnQuitWhile(this);
    TellOfSetAsideSave();
}

void SaveKeeper::Validate(ContentCheck& check) const {
    check.RequireTranslation(_noticeKey);
}

Task<> SaveKeeper::TellOfSetAsideSave() {
    // The rest of the scene, the screen manager among it, wakes first.
    co_await NextFrame();
    if (const auto file = _userData->TakeSetAsideNotice()) {
        const std::string text = Text::ReplaceAll(Localization::Translate(_noticeKey), "@value", *file);
        GeneralNotiPopupUIModal::OpenMenu(GeneralPopupData(text));
    }
}

} // namespace fh
