#pragma once

#include "game/data/GameMode.h"
#include "game/persistence/CurrencyData.h"
#include "game/persistence/PlayerQuestData.h"
#include "game/persistence/PlayerRecords.h"
#include "game/persistence/RewardData.h"
#include "game/persistence/TransactionHistoryData.h"
#include "game/persistence/TroopData.h"
#include "game/persistence/UserHeroData.h"

namespace fh {

/// The sign-in that a save is linked to.
enum class eSocialLinkData { None, Link_Google, Link_Facebook, Link_Apple, Link_Anonymous };
constexpr std::string_view EnumNames(eSocialLinkData) {
    return "None Link_Google Link_Facebook Link_Apple Link_Anonymous";
}

/// Everything the player owns or has reached. `ToJson` of it is the save document.
class MasterData {
public:
    static void Describe(Type<MasterData>& type);

    MasterData();

    /// Reads a save document over the defaults and repairs it. Throws `DataError` for one the game could not play on.
    static std::shared_ptr<MasterData> FromDocument(std::string_view document);

    const Cell<int>& CurrentState() const { return _currentStage; }
    /// The highest normal stage reached, counted from 0.
    const Cell<int>& HeigestState() const { return _heigestState; }
    /// The first level not yet won in each dungeon.
    OrderedMap<GameMode, Cell<int>>& HeigestGameMode() { return _heigestGameMode; }
    const OrderedMap<GameMode, Cell<int>>& HeigestGameMode() const { return _heigestGameMode; }

    /// Makes both lists of claimed flags at least `totalReward` long.
    void IniBattlePassData(int totalReward);
    void UpdateGameModeStage(GameMode mode);
    /// Fills in what older saves hold as null, and names a nameless player.
    void InitNewDataForExistUser();

    std::string _playerName;
    Cell<eSocialLinkData> _linkedSocial{eSocialLinkData::None};
    CurrencyData _currencyData;
    TroopData _troopData;
    AttributeLevel _userAttributeLevel;
    SummonUserData _summonData;
    RewardData _rewardData;
    PlayerQuestData _questData;
    BlessingData _blessigData;
    TutorialData _tutData;
    UserSetting _setting;
    UserHeroData _heroData;
    /// How many times the game was started; 1 during the first run.
    int _GameSesion = 0;
    int _leaderBoadDragonRaid = 0;
    int _localDragonRaidRank = 999;
    DragonAdsData _dragonAdsData;
    int _noAds7Day_count = 0;
    TransactionHistoryData PurchaseData;
    Cell<int> _lastLoginDay;
    Cell<bool> Isx2Speed;
    /// Seconds left.
    Cell<int> X2SpeedTime;
    Cell<bool> IsAutoSkill;
    // The claimed steps of the stage path's two columns; none before `IniBattlePassData`.
    std::optional<std::vector<Cell<bool>>> _battlePassData;
    std::optional<std::vector<Cell<bool>>> _normalPassData;

private:
    Cell<int> _currentStage;
    Cell<int> _heigestState;
    OrderedMap<GameMode, Cell<int>> _heigestGameMode;
};

} // namespace fh
