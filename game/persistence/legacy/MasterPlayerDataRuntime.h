#pragma once

#include "game/persistence/legacy/IPlayerDataRuntime.h"

namespace fh::legacy {

/// The older model with its encrypted files: the save, a copy of it, and the save before it.
class MasterPlayerDataRuntime : public IPlayerDataRuntime {
public:
    static constexpr std::string_view OldIdleSaveFile = "idle.love";
    static constexpr std::string_view IdleSaveFile = "idle_arm.love";
    static constexpr std::string_view IdleSaveFileBackup = "idle_boo.love";
    static constexpr std::string_view IdleSaveFileBackupOld = "idle_cow.love";

    static void Describe(Type<MasterPlayerDataRuntime>& type);

    static std::shared_ptr<MasterPlayerDataRuntime> BuildDefaultProfile();
    /// Fills in the records that older documents lack.
    static void CheckNullProperty(IPlayerDataRuntime& model);

    /// Created at 0 when there is none.
    BigDoubleReactiveProperty GetCurrencyById(const std::string& id) { return UserCurrencies[id]; }
    BigDoubleReactiveProperty CurrencyObservable(const std::string& id) override { return GetCurrencyById(id); }
    void ReplaceCurrencyValue(const std::string& id, BigDouble value) override { GetCurrencyById(id).Set(value); }
    void AddCurrency(const std::string& id, BigDouble initialValue) override;
    /// Says only whether there is an id: the balance is `GetCurrencyById`.
    BigDouble GetCurrencyValue(const std::string& id) const override { return id.empty() ? 0 : 1; }
    /// -1 for a currency that does not return with time.
    std::int64_t GetCurrencyLastUpdatedTime(const std::string& id) const override;

    /// A mode that is missing is added at stage 1.
    Cell<int> GetMaxGameModeOfStage(const std::string& id) override;
    Cell<int> MaxGameModeStageObservable(const std::string& id) override { return GetMaxGameModeOfStage(id); }
    std::int64_t GetCurrentServerTime() const override { return serverTime.Value(); }
    std::int64_t GetFirstServerLoginTime() override;
    void UpdateQuestProgress(QuestTriggerType type, int value) override;

    // These throw `NotImplemented`.
    void UpdateCurrencyValue(const std::string& id, BigDouble change) override;
    std::int64_t GetTimeUntilAvailableToUse(const std::string& id) const override;
    std::int64_t GetRemainingGeneratedTime(const std::string& id) const override;

    /// Throws `FileError` when a file cannot be moved or written.
    void SaveData() override;
    Task<std::shared_ptr<IPlayerDataRuntime>> LoadData() const override;
    Task<std::string> GetData() const override;

private:
    void WriteFiles() const;

    OrderedMap<std::string, BigDoubleReactiveProperty> UserCurrencies;
    OrderedMap<std::string, std::int64_t> TimebaseCurrencies;
    OrderedMap<std::string, std::int64_t> UserCurrencyLastTimeUsed;
    Cell<std::int64_t> serverTime;
    bool isProgressingSave = false;
};

} // namespace fh::legacy
