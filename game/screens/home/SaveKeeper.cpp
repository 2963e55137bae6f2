/*
 * Tells the player through popups what became of their save. Two coroutines start when the
 * dependencies are ready: one looks once for a save that was set aside, the other loops and turns
 * the profile's notices into text and then a popup. TextOf builds that text from a translated
 * reason, chosen by error code, placed inside the sentence for the kind of notice. A popup that
 * will not open is tried again a limited number of times and then only logged.
 */
#include "game/screens/home/SaveKeeper.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/core/Text.h"
#include "engine/core/Wait.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/screens/features/notices/GeneralNotiPopupUIModal.h"
#include "platform/Platform.h"

#include <cerrno>

namespace fh {
namespace {

const RegisterType<SaveKeeper, ZORBehaviour> kSaveKeeper("SaveKeeper");

// Their texts have "@value" for the reason and "@folder" for the data folder; "@file" for the file in the way.
constexpr std::string_view kFailingKey = "save_failing";
constexpr std::string_view kWorkingKey = "save_working_again";
constexpr std::string_view kCannotSetAsideKey = "save_cannot_set_aside";
constexpr std::string_view kCloudCopyKey = "save_cloud_copy_not_written";
constexpr std::string_view kStorageFullKey = "save_reason_full";
constexpr std::string_view kNotAllowedKey = "save_reason_not_allowed";
constexpr std::string_view kInTheWayKey = "save_reason_in_the_way";
constexpr std::string_view kUnknownReasonKey = "save_reason_unknown";

/// Frames in which a notice that could not open is tried again, before it is given up with a log line.
constexpr int kMostAttempts = 600;

} // namespace

void SaveKeeper::Describe(Type<SaveKeeper>& type) {
    type.Inject("_userData", &SaveKeeper::_userData);
    type.Field("_noticeKey", &SaveKeeper::_noticeKey);
}

void SaveKeeper::OnDependenciesReady() {
    _userData->SaveOnQuitWhile(this);
    TellOfSetAsideSave();
    TellOfSaving();
}

// TextOf picks its keys at run time, so each key added there must join this list to have its
// translation checked as well.
void SaveKeeper::Validate(ContentCheck& check) const {
    check.RequireTranslation(_noticeKey);
    for (const std::string_view key : {kFailingKey, kWorkingKey, kCannotSetAsideKey, kCloudCopyKey, kStorageFullKey,
                                       kNotAllowedKey, kInTheWayKey, kUnknownReasonKey})
        check.RequireTranslation(key);
}

Task<> SaveKeeper::TellOfSetAsideSave() {
    // The rest of the scene, the screen manager among it, wakes first.
    co_await NextFrame();
    if (const auto file = _userData->TakeSetAsideNotice()) {
        const std::string text = Text::ReplaceAll(Localization::Translate(_noticeKey), "@value", *file);
        GeneralNotiPopupUIModal::OpenMenu(GeneralPopupData(text));
    }
}

Task<> SaveKeeper::TellOfSaving() {
    co_await NextFrame();
    while (true) {
        // The wait guarantees a notice before the result of TakeSaveNotice is dereferenced below.
        co_await WaitUntil([this] { return _userData->HasSaveNotice(); });
        const std::string text = TextOf(*_userData->TakeSaveNotice());
        // It waits for its turn among the other popups.
        bool shown = false;
        // Waiting for quiet uses up no attempt; only an open that fails does, and a frame follows
        // each. At 60 frames a second, 600 failures take about 10 seconds.
        for (int attempt = 0; attempt < kMostAttempts && !shown; ++attempt) {
            co_await WaitUntil([] { return UIModalManager::IsQuiet(); });
            const auto data = std::make_shared<GeneralPopupData>(text);
            shown = static_cast<bool>(co_await UIModalManager::OpenPopup<GeneralNotiPopupUIModal>(data));
            if (!shown)
                co_await NextFrame();
        }
        if (!shown)
            Log::Error("A notice of saving could not be shown: {}", text);
    }
}

std::string SaveKeeper::TextOf(const SaveNotice& notice) {
    using enum SaveNotice::Kind;
    // Codes outside the three groups keep the unknown reason. EROFS, for instance, gives the text
    // for what is not allowed, and EFBIG counts as full storage.
    std::string_view reasonKey = kUnknownReasonKey;
    if (notice.code == ENOSPC || notice.code == EDQUOT || notice.code == EFBIG)
        reasonKey = kStorageFullKey;
    else if (notice.code == EACCES || notice.code == EPERM || notice.code == EROFS)
        reasonKey = kNotAllowedKey;
    else if (notice.code == EEXIST || notice.code == EISDIR || notice.code == ENOTDIR)
        reasonKey = kInTheWayKey;
    // Two layers of "@value": the system's reason goes into the translated reason, and that goes
    // into the sentence. With ENOSPC and a Failing notice, the text of "save_reason_full" ends up
    // inside that of "save_failing".
    const std::string reason = Text::ReplaceAll(Localization::Translate(reasonKey), "@value", notice.reason);
    // The cloud copy text is the fallback, so a new kind needs a branch of its own here.
    const std::string_view key = notice.kind == Failing          ? kFailingKey
                                 : notice.kind == Working        ? kWorkingKey
                                 : notice.kind == CannotSetAside ? kCannotSetAsideKey
                                                                 : kCloudCopyKey;
    std::string text = Text::ReplaceAll(Localization::Translate(key), "@value", reason);
    // Folder and file are filled in last, so their placeholders also work inside the reason's
    // text.
    text = Text::ReplaceAll(text, "@folder", Platform::Options().dataFolder.string());
    return Text::ReplaceAll(text, "@file", notice.file);
}

} // namespace fh
