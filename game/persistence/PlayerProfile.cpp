#include "game/persistence/PlayerProfile.h"

#include "engine/core/Json.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "platform/storage/Files.h"

#include <cstring>
#include <limits>

namespace fh {
namespace {

const RegisterType<PlayerProfile, ZORBehaviour> kPlayerProfile("PlayerProfile");

constexpr double kAutosaveSeconds = 30;

SaveNotice NoticeOf(SaveNotice::Kind kind, const FileError& error) {
    return {kind, error.code, error.code ? std::strerror(error.code) : error.what(), {}};
}

} // namespace

void PlayerProfile::Describe(Type<PlayerProfile>& type) {
    type.Inject("_files", &PlayerProfile::_files);
    type.Inject("_serverTime", &PlayerProfile::_serverTime);
}

void PlayerProfile::OnDependenciesReady() {
    ZORBehaviour::OnDependenciesReady();
    LoadData();
    Every(this, kAutosaveSeconds, [this] { SaveData(); });
    if (_masterData->_GameSesion < std::numeric_limits<int>::max())
        ++_masterData->_GameSesion;
    LocalContext().Register<PlayerProfile>(this);
}

void PlayerProfile::OnApplicationQuit() {
    if (std::exchange(_quitSaveScope, {}) && !_quitSaveHeld)
        SaveData();
}

MasterData& PlayerProfile::MasterData() const {
    if (!_masterData)
        throw std::logic_error("The player's data is not loaded yet");
    return *_masterData;
}

void PlayerProfile::LoadData() {
    try {
        if (const auto document = _files->Read(DATA_PATH))
            return Adopt(fh::MasterData::FromDocument(*document));
    } catch (const std::runtime_error& error) {
        Log::Error("The save cannot be read, so a new one is begun: {}", error.what());
        _unreadableSaveInPlace = true;
        SetAsideUnreadableSave();
    }
    Adopt(std::make_shared<fh::MasterData>());
    _masterData->InitNewDataForExistUser();
}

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

void PlayerProfile::Adopt(std::shared_ptr<fh::MasterData> data) {
    if (_masterData)
        _replacedData.push_back(_masterData);
    _masterData = std::move(data);
}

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
