#include "game/persistence/PlayerProfile.h"

#include "engine/core/Json.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "platform/storage/Files.h"

#include <limits>

namespace fh {
namespace {

const RegisterType<PlayerProfile, ZORBehaviour> kPlayerProfile("PlayerProfile");

constexpr double kAutosaveSeconds = 30;

} // namespace

void PlayerProfile::Describe(Type<PlayerProfile>& type) {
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
        if (const auto document = Platform::Get<Files>().Read(DATA_PATH))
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
    if (_unreadableSaveInPlace && !SetAsideUnreadableSave())
        return false;
    try {
        Platform::Get<Files>().Write(DATA_PATH, ToJson(*_masterData));
        return true;
    } catch (const FileError& error) {
        Log::Error("The game could not be saved; the previous save is kept: {}", error.what());
        return false;
    }
}

bool PlayerProfile::OverideMasterData(std::string_view jData) {
    try {
        Adopt(fh::MasterData::FromDocument(jData));
    } catch (const DataError& error) {
        Log::Warning("The cloud copy cannot be read: {}", error.what());
        return false;
    }
    SaveData();
    return true;
}

std::optional<std::string> PlayerProfile::TakeSetAsideNotice() {
    return std::exchange(_setAsideNotice, std::nullopt);
}

void PlayerProfile::Adopt(std::shared_ptr<fh::MasterData> data) {
    if (_masterData)
        _replacedData.push_back(_masterData);
    _masterData = std::move(data);
}

bool PlayerProfile::SetAsideUnreadableSave() {
    try {
        Files& files = Platform::Get<Files>();
        if (files.Exists(DATA_PATH)) {
            _setAsideNotice = files.SetAside(DATA_PATH);
            Log::Error("The unreadable save is kept as {}", *_setAsideNotice);
        }
        _unreadableSaveInPlace = false;
    } catch (const FileError& error) {
        Log::Error("The unreadable save cannot be set aside, so nothing is saved over it: {}", error.what());
    }
    return !_unreadableSaveInPlace;
}

} // namespace fh
