#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/persistence/MasterData.h"

#include <deque>

namespace fh {

class FileError;
class Files;
class ServerTimeUpdated;

/// Something about saving that the player must be told, since it puts their progress at risk or no longer does.
struct SaveNotice {
    enum class Kind {
        /// The first of a run of failed saves.
        Failing,
        /// The first save that worked after a run of failures.
        Working,
        /// An unreadable save is in the way, and nothing is saved until it is moved.
        CannotSetAside,
        /// The cloud copy was chosen but could not be written; both copies are as they were.
        CloudCopyNotWritten
    };

    Kind kind;
    /// The system's error number, 0 when it gave none.
    int code = 0;
    /// The system's words for the failure.
    std::string reason;
    /// The file in the way, for `CannotSetAside`.
    std::string file;
};

/// Owns the player's data and is the only writer of the save file.
class PlayerProfile : public ZORBehaviour {
public:
    static constexpr std::string_view DATA_PATH = "dp_001.bdata";
    /// Forty times a late save, and as large as a request that the cloud takes. A larger file is no save, and is set
    /// aside before parsing it could take much memory.
    static constexpr std::uintmax_t kLargestSave = std::uintmax_t{2} << 20;

    static void Describe(Type<PlayerProfile>& type);

    void OnDependenciesReady() override;
    void OnApplicationQuit() override;
    void Validate(ContentCheck& check) const override;

    /// Ask anew each time: taking the cloud copy replaces it.
    fh::MasterData& MasterData() const;

    void Init() {}
    /// A file that is not a save is set aside, and a new save begun. One that is there but cannot be read, after a few
    /// tries, stops the game with nothing changed: the data stays empty.
    void LoadData();
    /// False when the file could not be written; it then holds the previous save.
    bool SaveData();
    /// Replaces the data and the file with a document from the cloud. False, with nothing changed, for a bad one or
    /// one that cannot be written.
    bool OverideMasterData(std::string_view jData);

    /// An orderly quit saves once for as long as `scope`, something of the main scene, exists.
    void SaveOnQuitWhile(Ref<Object> scope) { _quitSaveScope = scope; }
    /// Holds that save back while an offline reward is unclaimed, since its time stamp would forfeit the reward.
    void HoldQuitSave(bool held) { _quitSaveHeld = held; }

    /// The name under which an unreadable save was set aside at this start. It is given once, to tell the player.
    std::optional<std::string> TakeSetAsideNotice();
    bool HasSaveNotice() const { return !_saveNotices.empty(); }
    /// The oldest notice not yet taken. Each is given once.
    std::optional<SaveNotice> TakeSaveNotice();

private:
    Ref<Files> _files;
    void Adopt(std::shared_ptr<fh::MasterData> data);
    bool SetAsideUnreadableSave();
    void SetAsideUnreadableSave(const std::runtime_error& error);
    void RefuseToStart(const FileError& error);
    /// Writes `data` as the save, unless an unreadable one is in the way. The failure, if any, is given in `failure`.
    bool Write(const fh::MasterData& data, std::optional<SaveNotice>& failure);
    void Tell(SaveNotice notice);

    Ref<ServerTimeUpdated> _serverTime;
    std::shared_ptr<fh::MasterData> _masterData;
    /// Replaced data lives on, because the scene that was built on it may still refer to its records.
    std::vector<std::shared_ptr<fh::MasterData>> _replacedData;
    Ref<Object> _quitSaveScope;
    bool _quitSaveHeld = false;
    /// An unreadable file that could not be moved is still in the save's place, and must not be written over.
    bool _unreadableSaveInPlace = false;
    std::optional<std::string> _setAsideNotice;
    /// The last save failed.
    bool _saveFailing = false;
    bool _toldCannotSetAside = false;
    std::deque<SaveNotice> _saveNotices;
};

} // namespace fh
