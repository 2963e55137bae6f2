#include "game/features/quests/GameQuestManager.h"
#include "game/progression/UpgradeDataMng.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace fh {
namespace {

using enum EntityAttributeType;

class QuestChainTest : public GameTest {};

constexpr std::array kUpgrades = {ATK, HP, HP_REGEN, CRITRATE, CRITDAME, DRAGON_ATK, DRAGON_HP, DRAGON_HP_REGEN};

// A player buys the upgrade that is cheapest for what it gives, so the levels of all of them keep near one price.
// A quest that asks for a level priced far above the others' holds the chain while the coins of an hour or more go
// into it, and late in the game nothing else pays as the chain does.
TEST_F(QuestChainTest, NoUpgradeItAsksForCostsManyTimesWhatTheOthersItAskedForCost) {
    constexpr double kDearest = 8;
    Boot();
    const UpgradeDataMng& prices = *The<UpgradeDataMng>();
    const auto priceOf = [&](EntityAttributeType upgrade, int level) {
        return prices.GetAttributeUpgradeCost(level - 1, upgrade).ToDouble();
    };
    std::map<EntityAttributeType, int> asked;
    for (const QuestConfig& quest : The<GameQuestManager>()->SequenceQuestConfig()) {
        const auto upgrade = std::ranges::find(kUpgrades, quest.QuestType, GameQuestManager::FromAttributeToQuestType);
        // A count that runs from the quest's opening asks for a level or two, whatever the price.
        if (upgrade == kUpgrades.end() || !quest.IsAccumulate)
            continue;
        std::vector<double> others;
        for (const auto& [other, level] : asked) {
            if (other != *upgrade)
                others.push_back(priceOf(other, level));
        }
        if (others.size() >= 3) {
            std::ranges::nth_element(others, others.begin() + std::ssize(others) / 2);
            EXPECT_LE(priceOf(*upgrade, quest.TriggerValueNeeded), kDearest * others[others.size() / 2])
                << "quest " << quest.Id << " asks for level " << quest.TriggerValueNeeded << " of " << NameOf(*upgrade);
        }
        asked[*upgrade] = quest.TriggerValueNeeded;
    }
    EXPECT_EQ(asked.size(), kUpgrades.size());
}

// From the twentieth stage, where bosses start to hold players for minutes, each stage has a quest of its own, and
// the quest before it asks for upgrades counted from when it opens: it cannot be done before the player gets there,
// and the coins of a boss's retries pay for it. A stage without one would leave a gap in what the chain asks for.
TEST_F(QuestChainTest, BeforeEachStageFromTheTwentiethComesAnUpgradeThatCountsFromItsOpening) {
    constexpr int kFirstHoldingStage = 20;
    Boot();
    const std::vector<QuestConfig>& chain = The<GameQuestManager>()->SequenceQuestConfig();
    int stages = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i].QuestType != QuestTriggerType::Win_Stage || chain[i].TriggerValueNeeded < kFirstHoldingStage)
            continue;
        EXPECT_EQ(chain[i].TriggerValueNeeded, kFirstHoldingStage + stages) << "quest " << chain[i].Id;
        ++stages;
        const QuestConfig& before = chain[i - 1];
        const bool isUpgrade = std::ranges::find(kUpgrades, before.QuestType,
                                                 GameQuestManager::FromAttributeToQuestType) != kUpgrades.end();
        EXPECT_TRUE(isUpgrade && !before.IsAccumulate && before.TriggerValueNeeded >= 1)
            << "quest " << before.Id << " before stage " << chain[i].TriggerValueNeeded;
    }
    EXPECT_GT(stages, 50);
}

// The chain may run a few stages ahead of the player, so that one whom a boss holds goes on to the next stages'
// quests. It must still never ask for what the player cannot open yet: the features that open after the twentieth
// stage come only after a quest to clear the stage where they open, as the summon and dungeon screens lock them.
TEST_F(QuestChainTest, NothingIsAskedForBeforeTheStageThatOpensIt) {
    using enum QuestTriggerType;
    const std::map<QuestTriggerType, int> opensAt = {{Summon_Rune, 20}, {Win_MageRune_Dungeon, 35}};
    Boot();
    int cleared = 0;
    std::map<QuestTriggerType, int> asked;
    for (const QuestConfig& quest : The<GameQuestManager>()->SequenceQuestConfig()) {
        if (quest.QuestType == Win_Stage)
            cleared = std::max(cleared, quest.TriggerValueNeeded);
        const auto opening = opensAt.find(quest.QuestType);
        if (opening == opensAt.end())
            continue;
        EXPECT_GE(cleared, opening->second) << "quest " << quest.Id << " asks for " << NameOf(quest.QuestType);
        ++asked[quest.QuestType];
    }
    EXPECT_EQ(asked.size(), opensAt.size());
}

} // namespace
} // namespace fh
