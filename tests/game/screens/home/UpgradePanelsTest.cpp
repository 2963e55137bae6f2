/*
 * Covers buying upgrades on the home panels: the timing of a held button, attribute rows, troop
 * rows and feature locks. HoldButtonTest records when a lone button fires, while UpgradePanelsTest
 * boots the whole game and watches levels, balances, texts and reported events. Its Start applies
 * a test's changes to the save before booting, then switches the army off. Balances are mostly set
 * to run out at a known step, so that the place where buying stops can be checked exactly.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/features/locks/LockFeatureHandler.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/upgrades/HoldButton.h"
#include "game/screens/home/upgrades/TroopUpgradePanel.h"
#include "platform/device/Analytics.h"
#include "platform/storage/Files.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class HoldButtonTest : public InterfaceTest {
protected:
    void SetUp() override {
        SpawnOnCanvas(R"(<Object name="Buy" use="ButtonFace"><HoldButton/></Object>)");
        hold = Find<HoldButton>("Buy");
        // Keeps the time of each firing, so tests can check the gaps as well as the count.
        hold->OnHold().Add(hold.Get(), [this] { fires.push_back(Time::Now()); });
    }

    Ref<HoldButton> hold;
    std::vector<double> fires;
};

TEST_F(HoldButtonTest, FiresAtOnceThenFasterDownToAFloor) {
    Tap("Buy");
    Pass(1);
    ASSERT_EQ(fires.size(), 1u);

    fires.clear();
    Hold("Buy", 15);
    const double frame = 1.0 / 60;
    // The first gap is 0.4 s, then every three firings the gap shrinks by a tenth: 0.4 x 0.9 =
    // 0.36, then 0.36 x 0.9 = 0.324. Firings can only land on frames, hence tolerances counted in
    // frames.
    EXPECT_NEAR(fires[1] - fires[0], 0.4, 1.5 * frame);
    EXPECT_NEAR(fires[4] - fires[1], 3 * 0.36, 2 * frame);
    EXPECT_NEAR(fires[7] - fires[4], 3 * 0.324, 2 * frame);
    // The last 31 firings span 30 gaps. Their mean is taken because 0.0486 s is just under three
    // frames, so single gaps vary by a whole frame. That floor is 0.4 x 0.9^20.
    EXPECT_NEAR((fires.back() - fires[fires.size() - 31]) / 30, 0.0486, 0.003);
}

TEST_F(HoldButtonTest, EveryInterruptionEndsTheHold) {
    const std::function<void()> interruptions[] = {[&] { hold->Button()->onPointerExit.Invoke(); },
                                                   [&] { hold->ForceStopHold(); }, [&] { hold->SetActive(false); },
                                                   [] { EventSystem::SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        fires.clear();
        hold->Button()->onPointerDown.Invoke();
        interrupt();
        // Everything is switched back on before the wait. Otherwise a button that is merely
        // disabled would stay silent and hide a hold that was still running. No release is ever
        // sent, so only the interruption can have ended it.
        hold->SetActive(true);
        EventSystem::SetEnabled(true);
        Pass(1);
        EXPECT_EQ(fires.size(), 1u);
    }
}

/// The middle save without a fight, so that no coins come in.
class UpgradePanelsTest : public GameTest {
protected:
    // The change runs on the loaded save before Boot, so the panels are built from the changed
    // values. By default it does nothing.
    void Start(const std::function<void(MasterData&)>& change = [](MasterData&) {}) {
        const auto save = LoadSave("middle");
        change(*save);
        Boot(*save);
        Pass(1);
        GameObject::Find("Army")->SetActive(false);
    }

    static const Cell<BigDouble>& Balance(CurrencyType type) { return Save()._currencyData.GetCurrencyByType(type); }
    // The price of going from the given level to the next one, not of reaching the given level.
    static BigDouble CostAt(int level, EntityAttributeType type) {
        return The<UpgradeDataMng>()->GetAttributeUpgradeCost(level, type);
    }
    // Searches the analytics file as plain text, with an unreadable file counting as empty. A name
    // that is the start of a longer one matches too, so Upgrade_HP_10 would be found in
    // Upgrade_HP_100.
    static bool WasReported(std::string_view event) {
        return Platform::Get<Files>().Read(Analytics::kFileName).value_or("").find(event) != std::string::npos;
    }
};

TEST_F(UpgradePanelsTest, EachRowBuysOneLevelOfItsOwnAttribute) {
    using enum EntityAttributeType;
    Start();
    const AttributeLevel& levels = Save()._userAttributeLevel;
    // The pairs hold copies of the cells, yet the copies follow the save: after the purchase they
    // show the new level.
    const std::pair<EntityAttributeType, Cell<int>> rows[] = {{ATK, levels._atk},
                                                              {HP, levels._hp},
                                                              {HP_REGEN, levels._hpRegen},
                                                              {CRITRATE, levels._critRate},
                                                              {CRITDAME, levels._critDame},
                                                              {DRAGON_ATK, levels._dragonAtk},
                                                              {DRAGON_HP, levels._dragonHp},
                                                              {DRAGON_HP_REGEN, levels._dragonHpRegen}};
    for (const auto& [type, level] : rows) {
        const std::string row = "Upgrade_" + NameOf(type);
        SCOPED_TRACE(row);
        const int before = level.Value();
        const std::string value = TextOf(row + "/Value");
        // Exactly the price of one level, so the purchase leaves 0 and the button must close for
        // want of coins.
        Balance(CurrencyType::Coin).Set(CostAt(before, type));

        Tap(row + "/Buy");

        EXPECT_EQ(level.Value(), before + 1);
        EXPECT_EQ(Balance(CurrencyType::Coin).Value(), BigDouble(0));
        EXPECT_EQ(TextOf(row + "/Level"), "Lv." + std::to_string(before + 1));
        EXPECT_NE(TextOf(row + "/Value"), value);
        EXPECT_EQ(value.ends_with('%'), type == CRITRATE || type == CRITDAME);
        EXPECT_FALSE(CanTap(row + "/Buy"));
    }
}

TEST_F(UpgradePanelsTest, AHoldStopsWhereTheCoinsDoAndReportsEachHundredthLevel) {
    Start([](MasterData& save) { save._userAttributeLevel._hp.Set(98); });
    const BigDouble three = CostAt(98, EntityAttributeType::HP) + CostAt(99, EntityAttributeType::HP) +
                            CostAt(100, EntityAttributeType::HP);
    // Pays for 98 to 99, 99 to 100 and 100 to 101 with one coin over. The hold goes on longer than
    // that, so the coins end it. Passing 100 is reported, and 101 is not.
    Balance(CurrencyType::Coin).Set(three + 1);

    Hold("Upgrade_HP/Buy", 4);

    EXPECT_EQ(Save()._userAttributeLevel._hp.Value(), 101);
    EXPECT_GE(Balance(CurrencyType::Coin).Value(), BigDouble(0));
    EXPECT_TRUE(WasReported("Upgrade_HP_100"));
    EXPECT_FALSE(WasReported("Upgrade_HP_101"));
}

TEST_F(UpgradePanelsTest, ShardsMustOverfillTheBarToAddASoldier) {
    Start([](MasterData& save) {
        UserTroop& footmen = save._troopData._troopListData["Footman"];
        footmen._instance.Set(1);
        footmen._instanceUpgradeProgress.Set(40);
    });
    const UserTroop& footmen = Save()._troopData._troopListData["Footman"];
    Balance(CurrencyType::Hero_share).Set(4);
    Tap("TroopTab");

    Tap("Troop_Footman/Buy");
    // One shard adds 10, so 40 becomes 50 of 50, and a bar that is exactly full adds no soldier
    // yet.
    EXPECT_EQ(TextOf("Troop_Footman/Bar"), "50/50");
    EXPECT_EQ(footmen._instance.Value(), 1);

    Tap("Troop_Footman/Buy");
    // The next shard makes 60: 50 pay for the second soldier, 10 carry over, and the new bar is
    // 300 long.
    EXPECT_EQ(TextOf("Troop_Footman/Bar"), "10/300");
    EXPECT_EQ(TextOf("Troop_Footman/Soldiers"), "Soldiers: 2/6");
    EXPECT_TRUE(WasReported("Upgrade_Number_Footman_2"));

    Hold("Troop_Footman/Buy", 3);
    EXPECT_EQ(Balance(CurrencyType::Hero_share).Value(), BigDouble(0));
    // Two of the four shards were left for the hold, which takes the bar from 10 to 30.
    EXPECT_EQ(footmen._instanceUpgradeProgress.Value(), 30);
}

TEST_F(UpgradePanelsTest, AHoldEndsAtAFullSquad) {
    Start([](MasterData& save) {
        UserTroop& footmen = save._troopData._troopListData["Footman"];
        footmen._instance.Set(5);
        footmen._instanceUpgradeProgress.Set(9990);
    });
    Balance(CurrencyType::Hero_share).Set(10);
    Tap("TroopTab");

    Hold("Troop_Footman/Buy", 3);

    // Two of the ten shards are spent: one fills the bar from 9990 and one overfills it for the
    // sixth and last soldier. The remaining eight must stay in the purse although the hold goes
    // on.
    EXPECT_EQ(Balance(CurrencyType::Hero_share).Value(), BigDouble(8));
    EXPECT_EQ(TextOf("Troop_Footman/Bar"), "MAX");
    EXPECT_FALSE(Sees("Troop_Footman/Buy"));
}

TEST_F(UpgradePanelsTest, ATroopRowCanBeBoundBeforeItHasItsServices) {
    Start();
    const Ref<GameObject> canvas = SpawnOnCanvas(R"(<Object name="Early" use="TroopRow" active="false"/>)");
    // The argument includes inactive objects in the search, which is needed because the row is
    // spawned switched off.
    const auto row = canvas->GetComponentInChildren<TroopUpgradePanel>(true);

    // Binding comes before the first activation on purpose: the row has to remember its troop and
    // fill itself in once it is switched on.
    row->BindData("Bowman");
    row->SetActive(true);
    Pass(0.5);

    EXPECT_EQ(TextOf("Early/Bar"), "120/600");
}

TEST_F(UpgradePanelsTest, LocksOpenAtTheirThresholdAndStayOpen) {
    Start();
    struct Case {
        std::string type;
        // A copy that still shares its value with the save, so setting it here is what the lock
        // reacts to.
        Cell<int> value;
        int threshold;
        std::string text;
    };
    // The stage text names the stage after the threshold, 23 for 22, while the quest and hero
    // level texts name the threshold itself.
    const Case cases[] = {{"LockByStage", Save().HeigestState(), 22, "Unlock at stage 23"},
                          {"LockByQuest", Save()._questData.CurrentSequentialQuest.QuestID, 90, "Unlock at quest 90"},
                          {"LockByHeroLvl", Save()._heroData._level, 12, "Unlock at hero level 12"}};
    for (const Case& lock : cases) {
        SCOPED_TRACE(lock.type);
        const Ref<GameObject> canvas = SpawnOnCanvas(
            R"(<Object name="Gated" use="Button"><LockFeatureHandler _enableList="Extra"><_setupData _lockType=")" +
            lock.type + R"(" _lockValue=")" + std::to_string(lock.threshold) +
            R"(" _lockAction="Enabled" _main="." _lockedLayer="Cover" _txt="Text"/></LockFeatureHandler>
               <Object name="Cover"/><Object name="Extra" active="false"/></Object>)");
        // Searched from this case's own canvas, since each round spawns another object called
        // Gated.
        const auto button = canvas->GetComponentInChildren<Button>();
        const auto isShown = [&](std::string_view name) { return button->GetTransform().Find(name)->IsActiveSelf(); };
        EXPECT_EQ(button->GetComponentInChildren<Label>()->GetText(), lock.text);

        // The save must still be below the threshold when the lock is spawned: a lock that had
        // already opened would not close again for this check.
        lock.value.Set(lock.threshold - 1);
        EXPECT_FALSE(button->IsInteractable() || isShown("Extra") || !isShown("Cover"));

        lock.value.Set(lock.threshold);
        // Falling back below the threshold must not lock the feature again.
        lock.value.Set(lock.threshold - 1);
        EXPECT_TRUE(button->IsInteractable() && isShown("Extra") && !isShown("Cover"));
    }
}

} // namespace
} // namespace fh
