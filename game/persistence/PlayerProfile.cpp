/*
 * Loads the player's data at start, saves it at intervals and on quit, and queues what the player
 * must be told about it. Reading ends in one of three ways: the save is adopted, a new one is
 * begun, or the game refuses to start. Every save goes through `Write`, which first makes sure
 * that no unreadable file is in the way. Failures are remembered between saves, so that a notice
 * marks a change and not each attempt.
 */
#include "game/persistence/PlayerProfile.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "platform/storage/Files.h"

#include <cstring>
#include <limits>
#include <thread>

namespace fh {
namespace {

const RegisterType<PlayerProfile, ZORBehaviour> kPlayerProfile("PlayerProfile");

constexpr double kAutosaveSeconds = 30;

/// A disk that hiccups or a moment without file handles is given a few tries before the game gives up on starting.
constexpr int kReadAttempts = 4;
// Four attempts have three pauses between them, so a start is held up by at most 450 ms of
// waiting.
constexpr std::chrono::milliseconds kPauseBetweenReads{150};

// "@file" is the save, "@folder" the data folder and "@value" the reason.
constexpr std::string_view kCannotReadKey = "save_cannot_be_read";
constexpr std::string_view kReadNotAllowedKey = "save_reason_read_not_allowed";
constexpr std::string_view kDiskErrorKey = "save_reason_disk_error";
constexpr std::string_view kTooManyFilesKey = "save_reason_too_many_files";
constexpr std::string_view kUnknownReasonKey = "save_reason_unknown";

// Picks the sentence by error number and puts the system's own words into it. Code 0 means the
// system gave no number, so the exception's text is used instead.
std::string ReasonOf(const FileError& error) {
    const std::string_view key = error.code == EACCES || error.code == EPERM    ? kReadNotAllowedKey
                                 : error.code == EIO                            ? kDiskErrorKey
                                 : error.code == EMFILE || error.code == ENFILE ? kTooManyFilesKey
                                                                                : kUnknownReasonKey;
    return Text::ReplaceAll(Localization::Translate(key), "@value",
                            error.code ? std::strerror(error.code) : error.what());
}

SaveNotice NoticeOf(SaveNotice::Kind kind, const FileError& error) {
    return {kind, error.code, error.code ? std::strerror(error.code) : error.what(), {}};
}

} // namespace

void PlayerProfile::Describe(Type<PlayerProfile>& type) {
    type.Inject("_files", &PlayerProfile::_files);
    type.Inject("_serverTime", &PlayerProfile::_serverTime);
}

// Registration comes last, so whoever finds the profile in the context finds its data loaded.
// After a refused start there is no autosave and no registration. The raised session count reaches
// the disk with the next save.
void PlayerProfile::OnDependenciesReady() {
    ZORBehaviour::OnDependenciesReady();
    LoadData();
    // The game stops: nothing may begin over a save that is there but could not be read.
    if (!_masterData)
        return;
    Every(this, kAutosaveSeconds, [this] { SaveData(); });
    if (_masterData->_GameSesion < std::numeric_limits<int>::max())
        ++_masterData->_GameSesion;
    LocalContext().Register<PlayerProfile>(this);
}

void PlayerProfile::Validate(ContentCheck& check) const {
    for (const std::string_view key : {kCannotReadKey, kReadNotAllowedKey, kDiskErrorKey, kTooManyFilesKey})
        check.RequireTranslation(key);
}

void PlayerProfile::OnApplicationQuit() {
    // The exchange empties the scope before the hold is looked at, so a second quit call saves
    // nothing, even if the first was held back.
    if (std::exchange(_quitSaveScope, {}) && !_quitSaveHeld)
        SaveData();
}

MasterData& PlayerProfile::MasterData() const {
    if (!_masterData)
        throw std::logic_error("The player's data is not loaded yet");
    return *_masterData;
}

// Leaving the loop by `break` means that there was no file or that it was set aside, and a new
// save follows. Only a `FileError` is tried again: attempts 1 to 3 pause, the fourth refuses.
// Fresh data needs `InitNewDataForExistUser` called here for its guest name; `FromDocument` does
// that itself.
void PlayerProfile::LoadData() {
    for (int attempt = 1;; ++attempt) {
        try {
            if (const auto document = _files->Read(DATA_PATH, kLargestSave))
                return Adopt(fh::MasterData::FromDocument(*document));
            break;
        } catch (const NotAFileError& error) {
            SetAsideUnreadableSave(error);
            break;
        } catch (const DataError& error) {
            SetAsideUnreadableSave(error);
            break;
        } catch (const FileError& error) {
            // Reading could not get past this, which says nothing of what the file holds: it is not damage.
            if (attempt < kReadAttempts) {
                Log::Warning("The save cannot be read yet, and is tried again: {}", error.what());
                std::this_thread::sleep_for(kPauseBetweenReads);
                continue;
            }
            return RefuseToStart(error);
        }
    }
    Adopt(std::make_shared<fh::MasterData>());
    _masterData->InitNewDataForExistUser();
}

void PlayerProfile::SetAsideUnreadableSave(const std::runtime_error& error) {
    Log::Error("The save cannot be read, so a new one is begun: {}", error.what());
    // Set before the move is tried, so that if it fails, `Write` tries again at each save and
    // writes nothing until it succeeds.
    _unreadableSaveInPlace = true;
    SetAsideUnreadableSave();
}

void PlayerProfile::RefuseToStart(const FileError& error) {
    Log::Error("The save is there but cannot be read, so the game does not start: {}", error.what());
    // The reason goes in first, so a reason that itself mentions "@file" or "@folder" has those
    // filled in by the steps after it.
    std::string text = Text::ReplaceAll(Localization::Translate(kCannotReadKey), "@value", ReasonOf(error));
    text = Text::ReplaceAll(text, "@file", DATA_PATH);
    Platform::Refuse(Text::ReplaceAll(text, "@folder", _files->PathOf(DATA_PATH).parent_path().string()));
}

// `_saveFailing` turns a run of results into two notices: fail, fail, success tells `Failing` once
// and `Working` once. When an unreadable save blocks the write, `failure` stays empty, because
// `SetAsideUnreadableSave` has its own notice.
bool PlayerProfile::SaveData() {
    MasterData()._rewardData._lastPlayTime = _serverTime->GetCurrentServerTime().ToString();
    std::optional<SaveNotice> failure;
    if (Write(*_masterData, failure)) {
        if (std::exchange(_saveFailing, false))
            Tell({SaveNotice::Kind::Working});
        return true;
    }
    if (failure && !std::exchange(_saveFailing, true))
        Tell(*failure);
    return false;
}

bool PlayerProfile::OverideMasterData(std::string_view jData) {
    std::shared_ptr<fh::MasterData> copy;
    try {
        copy = fh::MasterData::FromDocument(jData);
    } catch (const DataError& error) {
        Log::Warning("The cloud copy cannot be read: {}", error.what());
        return false;
    }
    // The stamp goes on the copy, so the live data is untouched if the write fails.
    copy->_rewardData._lastPlayTime = _serverTime->GetCurrentServerTime().ToString();
    std::optional<SaveNotice> failure;
    // The copy is taken only once it is on the disk: otherwise the next start would find the old save and no link.
    if (!Write(*copy, failure)) {
        Log::Error("The cloud copy is not taken, since it could not be saved");
        SaveNotice notice = failure.value_or(SaveNotice{});
        notice.kind = SaveNotice::Kind::CloudCopyNotWritten;
        Tell(std::move(notice));
        return false;
    }
    Adopt(std::move(copy));
    if (std::exchange(_saveFailing, false))
        Tell({SaveNotice::Kind::Working});
    return true;
}

std::optional<std::string> PlayerProfile::TakeSetAsideNotice() {
    return std::exchange(_setAsideNotice, std::nullopt);
}

std::optional<SaveNotice> PlayerProfile::TakeSaveNotice() {
    if (_saveNotices.empty())
        return std::nullopt;
    SaveNotice notice = std::move(_saveNotices.front());
    _saveNotices.pop_front();
    return notice;
}

// False with `failure` empty means that the unreadable save is still in place; false with it
// filled means that the write itself failed.
bool PlayerProfile::Write(const fh::MasterData& data, std::optional<SaveNotice>& failure) {
    if (_unreadableSaveInPlace && !SetAsideUnreadableSave())
        return false;
    try {
        _files->Write(DATA_PATH, ToJson(data));
        return true;
    } catch (const FileError& error) {
        Log::Error("The game could not be saved; the previous save is kept: {}", error.what());
        failure = NoticeOf(SaveNotice::Kind::Failing, error);
        return false;
    }
}

void PlayerProfile::Tell(SaveNotice notice) {
    // A failure that the player has not been shown yet and is already over need not be shown.
    if (notice.kind == SaveNotice::Kind::Working && !_saveNotices.empty() &&
        _saveNotices.back().kind == SaveNotice::Kind::Failing) {
        _saveNotices.pop_back();
        return;
    }
    _saveNotices.push_back(std::move(notice));
}

// References taken earlier stay valid but lead to the old data, which is no longer saved.
void PlayerProfile::Adopt(std::shared_ptr<fh::MasterData> data) {
    if (_masterData)
        _replacedData.push_back(_masterData);
    _masterData = std::move(data);
}

// True when the place is free, which includes the file having gone by itself; then there is no
// name to report. A failed move is told to the player once per run, though it is tried at every
// save.
bool PlayerProfile::SetAsideUnreadableSave() {
    try {
        Files& files = *_files;
        if (files.Exists(DATA_PATH)) {
            _setAsideNotice = files.SetAside(DATA_PATH);
            Log::Error("The unreadable save is kept as {}", *_setAsideNotice);
        }
        _unreadableSaveInPlace = false;
    } catch (const FileError& error) {
        Log::Error("The unreadable save cannot be set aside, so nothing is saved over it: {}", error.what());
        if (!std::exchange(_toldCannotSetAside, true)) {
            SaveNotice notice = NoticeOf(SaveNotice::Kind::CannotSetAside, error);
            notice.file = std::string(DATA_PATH);
            Tell(std::move(notice));
        }
    }
    return !_unreadableSaveInPlace;
}

} // namespace fh
