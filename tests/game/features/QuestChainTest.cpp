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

// A player buys the upgrade that is cheapest for what it gives, so the levels of all of them keep near one price.
// A quest that asks for a level priced far above the others' holds the chain while the coins of an hour or more go
// into it, and late in the game nothing else pays as the chain does.
TEST_F(QuestChainTest, NoUpgradeItAsksForCostsManyTimesWhatTheOthersItAskedForCost) {
    constexpr double kDearest = 8;
    constexpr std::array kUpgrades = {ATK, HP, HP_REGEN, CRITRATE, CRITDAME, DRAGON_ATK, DRAGON_HP, DRAGON_HP_REGEN};
    Boot();
    const UpgradeDataMng& prices = *The<UpgradeDataMng>();
    const auto priceOf = [&](EntityAttributeType upgrade, int level) {
        return prices.GetAttributeUpgradeCost(level - 1, upgrade).ToDouble();
    };
    std::map<EntityAttributeType, int> asked;
    for (const QuestConfig& quest : The<GameQuestManager>()->SequenceQuestConfig()) {
        const auto upgrade = std::ranges::find(kUpgrades, quest.QuestType, GameQuestManager::FromAttributeToQuestType);
        if (upgrade == kUpgrades.end())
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

} // namespace
} // namespace fh
