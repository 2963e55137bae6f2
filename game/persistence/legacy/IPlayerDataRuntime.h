/*
 * Defines an abstract player model that joins data and behaviour: public sections hold the state,
 * and pure virtual methods read, change, save and load it. A deriving class supplies every method,
 * while the sections and their Describe are shared by all of them. Sections start absent, so a new
 * model holds no records until something fills them.
 */
#pragma once

#include "engine/core/Task.h"
#include "game/persistence/legacy/ProgressRecords.h"

namespace fh::legacy {

// Being a std::logic_error, it is also caught by handlers for that type or for std::exception. The
// inherited constructors take the message.
class NotImplemented : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The older player-data model, from before `MasterData`. The running game never creates one.
class IPlayerDataRuntime {
public:
    static void Describe(Type<IPlayerDataRuntime>& type);

    // Virtual, so that deleting a model through a pointer to this class runs the deriving class's
    // destructor.
    virtual ~IPlayerDataRuntime() = default;

    virtual BigDouble GetCurrencyValue(const std::string& id) const = 0;
    // Takes a difference, where ReplaceCurrencyValue takes the new balance itself.
    virtual void UpdateCurrencyValue(const std::string& id, BigDouble change) = 0;
    virtual std::int64_t GetCurrencyLastUpdatedTime(const std::string& id) const = 0;
    virtual void ReplaceCurrencyValue(const std::string& id, BigDouble value) = 0;
    virtual void AddCurrency(const std::string& id, BigDouble initialValue) = 0;
    virtual std::int64_t GetTimeUntilAvailableToUse(const std::string& id) const = 0;
    virtual void UpdateQuestProgress(QuestTriggerType type, int value) = 0;
    virtual std::int64_t GetCurrentServerTime() const = 0;
    // Not const, unlike GetCurrentServerTime, so it can't be called on a const model and an
    // implementation is free to record the time it returns.
    virtual std::int64_t GetFirstServerLoginTime() = 0;
    virtual std::int64_t GetRemainingGeneratedTime(const std::string& id) const = 0;
    virtual BigDoubleReactiveProperty CurrencyObservable(const std::string& id) = 0;
    virtual Cell<int> MaxGameModeStageObservable(const std::string& id) = 0;
    virtual Cell<int> GetMaxGameModeOfStage(const std::string& id) = 0;

    // Returns nothing, so a caller learns of no result here; LoadData and GetData hand theirs over
    // through a Task.
    virtual void SaveData() = 0;
    /// Yields a new model, and never fails: the last resort is a default profile.
    virtual Task<std::shared_ptr<IPlayerDataRuntime>> LoadData() const = 0;
    virtual Task<std::string> GetData() const = 0;

    // Starts as None and not as 0, which keeps a time that was never set apart from a real value
    // of 0.
    Cell<std::int64_t> LastSavedServerTime = Cell<std::int64_t>::None();
    Cell<std::int64_t> FirstLoginServerTime = Cell<std::int64_t>::None();
    // The member has the same name as its type, so the type is written with its namespace; the
    // plain name would mean the member inside this class. Test the optional before use, since it
    // starts empty.
    std::optional<legacy::PlayerEventProgressionRuntime> PlayerEventProgressionRuntime;
    std::optional<legacy::PlayerGeneralData> PlayerGeneralData;
    std::optional<legacy::InventoryData> InventoryData;
    std::optional<legacy::TransactionHistoryData> TransactionHistoryData;
    std::optional<legacy::PlayerGameModeData> GameModeData;
    std::optional<legacy::TimeResourceData> TimeResourceData;
    std::optional<fh::PlayerQuestData> QuestData;
    std::optional<legacy::PlayerBlessingBoost> BlessingBoostData;
    std::optional<legacy::PLayerBattlePassData> BattlePassData;
    std::optional<legacy::PlayerEventData> PlayerEventData;
    std::optional<legacy::AcademyData> AcademyData;
    std::optional<legacy::DungeonData> DungeonData;
    std::optional<legacy::ArtifactData> ArtifactUserDta;
    std::optional<legacy::LocalNotificationData> LocalNotificationData;
    std::optional<legacy::MergeData> PlayerMergeData;
    std::optional<legacy::FortuneWheelData> FortuneWheelData;
    std::optional<legacy::PlayerTutorialData> PlayerTutorialData;
    std::optional<legacy::MembershipData> MembershipData;
    std::optional<legacy::CollectionData> CollectionData;
    std::optional<legacy::RandomRewardData> RandomRewardData;
};

} // namespace fh::legacy
