/*
 * Works through the collection screens for skills, dragons and troops, along with the popup that
 * shows an offered item. A test starts from a late save or from one that owns nothing, taps its
 * way to an item, and compares the screen with the save, the battle and the 3D preview stage.
 * Several tests change the save or call a service behind the screen's back, to see that the screen
 * follows. References into the save are fetched again after a restart.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/data/TroopDataMng.h"
#include "game/features/tutorial/TutorialObject.h"
#include "game/persistence/MasterData.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/collections/StoreItemDetailUIModal.h"
#include "game/screens/home/collections/cells/GeneralInventory.h"
#include "game/screens/home/collections/details/DragonDetailUI.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

using enum GameItemType;
using Names = std::vector<std::string>;

// Cells, icons and preview models get their names from these ids: "Cell_" goes before them,
// "_icon" or "_p" after.
const std::string kPup = "Common1_Cinderpup";
const std::string kDuskwing = "Epic1_Duskwing";

class CollectionsTest : public GameTest {
protected:
    void StartLate() { Start(*LoadSave("late")); }

    /// Far enough on for the screens and their first slot, but owning nothing.
    void StartEmpty() {
        const auto save = LoadSave("middle");
        save->_troopData = {};
        // The second slot opens at 6, so 5 leaves just the first one open.
        save->HeigestState().Set(5);
        Start(*save);
    }

    void Start(const MasterData& save) {
        Boot(save);
        Pass(1);
    }

    void TapAndSettle(std::string_view target) {
        Tap(target);
        Pass(0.4);
    }

    void OpenDragon(const std::string& id) {
        TapAndSettle("DragonButton");
        TapAndSettle("Cell_" + id);
    }

    static TroopData& Owned() { return Save()._troopData; }
    // There is an entry even for a dragon that is not owned yet, and tests on an empty collection
    // rely on it.
    static UserTroop& DragonOf(const std::string& id) { return *Owned().GetUserTroop(id, Dragon); }
    static InventoryHelper& Inventory() { return *The<InventoryHelper>(); }
    static const Cell<BigDouble>& Stones() { return Save()._currencyData.GetCurrencyByType(CurrencyType::Star_stone); }
    static Transform& OnStage(std::string_view name) {
        return *The<Character3DShow>()->GetTransform().FindDescendant(name);
    }
    static bool PreviewHas(std::string_view part) {
        return OnStage("DragonRoot").FindDescendant(part)->IsActiveInHierarchy();
    }

    // Direct children that are switched off are left out, so spare cells or figures kept for later
    // do not count.
    static Names ActiveChildren(const Transform& root) {
        Names names;
        for (const Transform* child : root.Children()) {
            if (child->IsActiveSelf())
                names.push_back(child->GetName());
        }
        return names;
    }

    static int LitStars(std::string_view row) {
        const auto stars = Find(row)->GetComponentsInChildren<Image>();
        // An unlit star is an image as well, so the stars are told apart by their sprite.
        return static_cast<int>(
            std::ranges::count_if(stars, [](const Ref<Image>& star) { return star->GetSprite()->address == "star"; }));
    }
};

TEST_F(CollectionsTest, AFirstSkillIsWonLevelledEquippedAndKept) {
    StartEmpty();
    TapAndSettle("MagicButton");
    EXPECT_EQ(TextOf("SkillDetail/ItemLevel"), "Lv.0");
    EXPECT_TRUE(Sees("Cell_FireBallTiny/Lock"));
    EXPECT_EQ(TextOf("Slot2/Lock"), "Lvl.6");
    for (const char* button : {"LevelUp", "Equip", "Detach"})
        EXPECT_FALSE(CanTap(button)) << button;
    // With nothing to raise, the button must not bring up an empty result popup.
    TapAndSettle("UpgradeAll");
    EXPECT_FALSE(Sees("UpgradeItemPopupUIModal"));

    // The cards alone bring the item to level 1, as the single LevelUp below ends at 2 and uses up
    // what is needed for another.
    Inventory().AddItemCard("FireBallTiny", 5, Skill);
    Step();
    EXPECT_FALSE(Sees("Cell_FireBallTiny/Lock"));
    EXPECT_TRUE(Sees("Cell_FireBallTiny/Upgradeable"));
    const std::string description = TextOf("Story/Description");
    EXPECT_EQ(description.find('@'), std::string::npos);
    EXPECT_NE(description.find("Cooldown:"), std::string::npos);

    TapAndSettle("LevelUp");
    EXPECT_EQ(TextOf("SkillDetail/ItemLevel"), "Lv.2");
    EXPECT_NE(TextOf("Story/Description"), description);
    EXPECT_NE(TextOf("Totals/Atk"), "ATK +0%");
    EXPECT_FALSE(CanTap("LevelUp"));

    TapAndSettle("Equip");
    EXPECT_EQ(TextOf("Slot1/Icon/Level"), "Lvl.2");
    EXPECT_TRUE(Sees("Cell_FireBallTiny/Equipped"));
    EXPECT_FALSE(CanTap("Equip"));
    Save().HeigestState().Set(6);
    // The slot opens as soon as the progress changes, without the screen being opened again.
    EXPECT_TRUE(Sees("Slot2/Free"));

    Restart();
    EXPECT_EQ(Owned().GetSkillSlotData(0)._equipID.Value(), "FireBallTiny");
    EXPECT_EQ(Owned().GetItemData("FireBallTiny", Skill)->Level().Value(), 2);
}

TEST_F(CollectionsTest, ListsGoByRarityAndOfferOneCellToTheLessons) {
    StartLate();
    // Turning the catalogue round shows that the list sorts by rarity itself and does not just
    // keep the order of the data.
    std::ranges::reverse(The<TroopDataMng>()->_dragonData);
    TapAndSettle("DragonButton");
    const Ref<GameObject> list = Find("Cells/Content");
    const Names cells = ActiveChildren(list->GetTransform());
    EXPECT_TRUE(cells.front().starts_with("Cell_Common"));
    EXPECT_TRUE(cells.back().starts_with("Cell_Exotic"));
    EXPECT_FALSE(Sees("DragonDetail"));

    const auto targets = list->GetComponentsInChildren<TutorialObject>();
    // If several cells carried the target, a lesson could not tell which one to point at.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->GetName(), "Cell_UnCommon1_Verdantscale");
    EXPECT_EQ(targets[0]->TargetName, "First_Dragon");
}

TEST_F(CollectionsTest, CardBarsAreFilledAgainstTheNewRequirementAndFollowOnlyTheirItem) {
    StartLate();
    TapAndSettle("MagicButton");
    TapAndSettle("Cell_SunLance");
    // SunLance is shown first so that the bar has already held another requirement. Filled against
    // the new one, 18 of 24 gives 0.75.
    TapAndSettle("Cell_WarCry");
    EXPECT_EQ(TextOf("SkillDetail/Cards"), "18/24");
    for (const char* bar : {"SkillDetail/Cards", "Cell_WarCry/Cards"})
        EXPECT_FLOAT_EQ(Find<Slider>(bar)->GetNormalizedValue(), 0.75f) << bar;

    // SunLance's cell is handed to WarCry before SunLance changes. Both readings must stay at
    // WarCry's 26, which fails if the cell or the detail still listens to the item it showed
    // before.
    Find<GeneralInventory>("Cell_SunLance")->BindData(Inventory().GetInventoryData("WarCry", Skill).Result());
    Inventory().AddItemCard("SunLance", 1, Skill);
    Owned().GetItemData("SunLance", Skill)->Level().Add(1);
    EXPECT_EQ(TextOf("SkillDetail/ItemLevel"), "Lv.26");
    EXPECT_EQ(TextOf("Cell_SunLance/Level/Number"), "26");
}

TEST_F(CollectionsTest, AFullRowAsksWhichDragonToReplaceAndTheBattleFollows) {
    StartLate();
    const auto isFighting = [](const std::string& id) { return bool(GameObject::Find(id)); };
    OpenDragon(kDuskwing);
    // All slots are taken, so Equip places nothing yet: the dragon waits, and arrows mark the
    // slots it could go to.
    TapAndSettle("Equip");
    EXPECT_FALSE(Sees("DragonDetail"));
    EXPECT_TRUE(Sees("Slot2/Arrow"));
    EXPECT_EQ(TextOf("Waiting/Level/Number"), "18");

    TapAndSettle("Slot2");
    // The tap on Slot2 has ended the choice, so this one must not place the dragon a second time.
    // Slots count from 0 in the save, which makes them 1 and 2 below.
    TapAndSettle("Slot3");
    EXPECT_FALSE(Sees("Replace"));
    EXPECT_FALSE(Sees("Slot2/Arrow"));
    EXPECT_EQ(Owned().GetHeroSlotData(1)._equipID.Value(), kDuskwing);
    EXPECT_EQ(Owned().GetHeroSlotData(2)._equipID.Value(), "Mythic2_Moonveil");
    EXPECT_TRUE(isFighting(kDuskwing));
    // The dragon that was replaced has to leave the running battle, and not just the slot.
    EXPECT_FALSE(isFighting("Exotic1_Prismarch"));

    TapAndSettle("Cell_" + kDuskwing);
    TapAndSettle("Detach");
    EXPECT_TRUE(Sees("Slot2/Free"));
    EXPECT_FALSE(isFighting(kDuskwing));
}

TEST_F(CollectionsTest, LeavingOrCancellingForgetsTheWaitingItem) {
    StartLate();
    TapAndSettle("MagicButton");
    // Cancelling keeps the screen open, while the second way closes it with the choice still
    // pending.
    for (const char* wayOut : {"CancelReplace", "SkillUIModal/RootUI/Close"}) {
        TapAndSettle("Equip");
        EXPECT_EQ(Inventory().ReplacingItem(), "FireBallTiny");
        TapAndSettle(wayOut);
        EXPECT_EQ(Inventory().ReplacingItem(), "") << wayOut;
    }
    TapAndSettle("MagicButton");
    EXPECT_FALSE(Sees("Replace"));
}

TEST_F(CollectionsTest, AWaitingItemEndsInOneSlotOfItsOwnKind) {
    StartLate();
    TapAndSettle("MagicButton");
    const SlotData& first = Owned().GetSkillSlotData(0);

    // A dragon is made to wait while the skill screen is open. A tap on a skill slot must not put
    // it there, so SunLance stays.
    Inventory().EquipItem(kPup, Dragon);
    TapAndSettle("Slot1");
    EXPECT_EQ(first._equipID.Value(), "SunLance");

    // A slot is freed while the skill waits: it is taken by a tap on it, or by the button.
    for (const char* target : {"Slot1", "Equip"}) {
        TapAndSettle("Equip");
        // The slot is emptied from outside while FireBallTiny waits for it.
        Inventory().DetachItem("SunLance", Skill);
        TapAndSettle(target);
        // The choice is over by now, so this tap must leave VoidRift in the second slot.
        TapAndSettle("Slot2");
        EXPECT_FALSE(Sees("Replace")) << target;
        EXPECT_EQ(Inventory().ReplacingItem(), "") << target;
        EXPECT_EQ(first._equipID.Value(), "FireBallTiny") << target;
        EXPECT_EQ(first._state.Value(), SlotState::EQUIPED) << target;
        EXPECT_EQ(Owned().GetSkillSlotData(1)._equipID.Value(), "VoidRift") << target;
        TapAndSettle("Detach");
        // Puts SunLance back into the slot that Detach has just freed, so the next round starts
        // with a full row again.
        Inventory().EquipItem("SunLance", Skill);
    }
}

TEST_F(CollectionsTest, UpgradingAllRaisesThePowerAndRevealsOnlyWhatRose) {
    StartLate();
    const auto rows = [] { return ActiveChildren(Find("Results/Content")->GetTransform()).size(); };
    const std::string power = TextOf("PowerButton");
    TapAndSettle("DragonButton");
    Tap("UpgradeAll");
    ASSERT_TRUE(SeesWithin("Result1"));
    // Items that did not rise get no row.
    EXPECT_LT(rows(), 5u);
    Tap("UpgradeDone");

    // Opened again while the first reveal would still be running.
    Inventory().AddItemCard(kPup, 30, Dragon);
    Tap("UpgradeAll");
    Pass(1);
    EXPECT_EQ(rows(), 1u);
    // The row gives the level before and after.
    EXPECT_EQ(TextOf("Result1"), "30 31");
    TapAndSettle("UpgradeDone");
    TapAndSettle("DragonUIModal/RootUI/Close");
    EXPECT_NE(TextOf("PowerButton"), power);
}

TEST_F(CollectionsTest, AwakeningCostsItsPriceWinOrLoseAndStopsAtFiveStars) {
    StartLate();
    std::vector<float>& rates = The<TroopDataMng>()->_dragonStarConfig._defaultRate;
    // The entry for a step is the present number of stars less one. This dragon has three stars,
    // so entry 2 decides: -1 makes the attempt fail, and the 99 set later makes it succeed.
    rates = {100, 100, -1, 100, 0};
    // Enough for two attempts at 80, the failed one included.
    Stones().Set(160);
    OpenDragon(kPup);
    const Ref<ParticleSystem> effect = OnStage("StarUp").GetComponent<ParticleSystem>();
    EXPECT_EQ(TextOf("Awaken/Price"), "80");
    EXPECT_EQ(TextOf("Info/ItemLevel"), "Lvl. 30/45");

    TapAndSettle("Awaken");
    EXPECT_EQ(TextOf("DragonDetail/Notice"), "Failed");
    EXPECT_EQ(Stones().Value(), BigDouble(80));
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(PreviewHas("Horn"));

    rates[2] = 99;
    // Tapped without a pause, because the button has to be shut at once while the effect plays.
    Tap("Awaken");
    EXPECT_FALSE(CanTap("Awaken"));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(TextOf("DragonDetail/Notice"), "Success");
    EXPECT_EQ(Stones().Value(), BigDouble(0));
    EXPECT_EQ(LitStars("Info/Stars"), 4);
    // The model changes later than the stars in the panel, so the horn is looked for after a wait.
    Pass(1.2);
    EXPECT_TRUE(PreviewHas("Horn"));

    Stones().Set(1000);
    // The step to five stars costs 200, which leaves 800. At five the button stays shut, although
    // the stones would be enough.
    TapAndSettle("Awaken");
    EXPECT_FALSE(CanTap("Awaken"));
    Restart();
    EXPECT_EQ(DragonOf(kPup)._star.Value(), 5);
    EXPECT_EQ(Stones().Value(), BigDouble(800));
}

TEST_F(CollectionsTest, ADragonGoesFromLockedThroughUnlockableToItsCap) {
    StartEmpty();
    OpenDragon(kPup);
    EXPECT_TRUE(Sees("DragonDetail/Locked"));
    EXPECT_FALSE(Sees("Awaken"));

    // One card is enough to turn a locked dragon into one that can be unlocked.
    DragonOf(kPup)._cardNumer.Set(1);
    TapAndSettle("Unlock");
    EXPECT_FALSE(Sees("DragonDetail/Locked"));
    EXPECT_EQ(TextOf("Info/ItemLevel"), "Lvl. 1/10");
    EXPECT_EQ(TextOf("Totals/Atk"), "ATK +3%");
    EXPECT_TRUE(OnStage("LevelUp").GetComponent<ParticleSystem>()->IsPlaying());

    // Level 10 is the cap shown as 1/10 above. The cards added next make sure that it is the cap,
    // and not a lack of cards, that the panel reports.
    DragonOf(kPup)._Level.Set(10);
    Inventory().AddItemCard(kPup, 100, Dragon);
    Step();
    EXPECT_EQ(TextOf("Info/ItemLevel"), "MAX");
    EXPECT_TRUE(CanTap("Actions/LevelUp"));
}

TEST_F(CollectionsTest, TheStageEndsOnTheLatestDragonAlone) {
    StartLate();
    Character3DShow& stage = *The<Character3DShow>();
    OpenDragon(kPup);
    // Kept to recognise this very object when the dragon is shown again.
    const Ref<Transform> pup = &OnStage("DragonRoot").GetChild(0);

    // It is put away in the moment for which a new star makes it vanish.
    DragonOf(kPup)._star.Add(1);
    // The tasks are kept because a request that is overtaken, or that names no dragon, still has
    // to finish; a caller waiting for it would otherwise hang. The requests come 3 steps apart, in
    // the middle of the first dragon's vanishing.
    const Task<> superseded = stage.OnReceiveData(Character3DShow::kDragon, "Rare1_Frostwhisker");
    Step(3);
    const Task<> missing = stage.OnReceiveData(Character3DShow::kDragon, "NoSuchDragon");
    stage.OnReceiveData(Character3DShow::kDragon, kDuskwing);
    Pass(1.2);
    EXPECT_TRUE(superseded.IsDone() && missing.IsDone());
    // The first model must be moved out from under the root, and not merely switched off there.
    EXPECT_EQ(OnStage("DragonRoot").ChildCount(), 1);
    EXPECT_EQ(ActiveChildren(OnStage("DragonRoot")), Names{kDuskwing + "_p"});
    EXPECT_FALSE(pup->IsActiveSelf());

    TapAndSettle("Cell_" + kPup);
    // The model that was put away comes back, so no second copy is made.
    EXPECT_EQ(&OnStage("DragonRoot").GetChild(0), pup.Get());
    TapAndSettle("DragonUIModal/RootUI/Close");
    // The preview camera must not go on rendering once the screen is closed.
    EXPECT_FALSE(OnStage("PreviewCamera").IsActiveSelf());
}

TEST_F(CollectionsTest, TheArmyShowsOnePageAtATime) {
    StartLate();
    TapAndSettle("ArmyBarButton");
    EXPECT_EQ(TextOf("TroopDetail/Info/ItemName"), "Footman");
    TapAndSettle("Cell_Bowman");
    EXPECT_EQ(TextOf("TroopDetail/Info/ItemName"), "Bowman");
    for (const auto& [tab, page] : {std::pair{"FormationTab", "FormationPage"}, {"DragonsTab", "DragonPage"}}) {
        TapAndSettle(tab);
        // Comparing the whole list of active children also catches a page that was left on beneath
        // the new one.
        EXPECT_EQ(ActiveChildren(Find("ArmyUIModal/RootUI/Body")->GetTransform()), Names{page});
    }
    TapAndSettle("ArmyUIModal/RootUI/Close");
    EXPECT_FALSE(Sees("ArmyUIModal"));
}

TEST_F(CollectionsTest, AnOfferedItemShowsThePageOfItsKind) {
    StartEmpty();
    // Lists the exact children the window may show for a kind. A troop has no page of its own, so
    // the header stands alone.
    const struct {
        std::string id;
        GameItemType type;
        Names shown;
    } cases[] = {{"SunLance", Skill, {"Header", "SkillDetail"}},
                 {kDuskwing, Dragon, {"Header", "DragonDetail"}},
                 {"Epic_Crimson_Sword", HeroItem, {"Header", "ItemDetail"}},
                 {"epic_hp", Rune, {"Header", "RuneDetail"}},
                 {"Footman", Troop, {"Header"}}};
    for (const auto& [id, type, shown] : cases) {
        StoreItemDetailUIModal::OpenMenu(id, type);
        Pass(1);
        EXPECT_EQ(ActiveChildren(Find("StoreItemDetailUIModal/RootUI/Window")->GetTransform()), shown);
        // The offered dragon is previewed with its horn although its saved entry has one star. The
        // check after the loop makes sure that the preview has not written to the save.
        if (type == Dragon)
            EXPECT_TRUE(PreviewHas("Horn"));
        TapAndSettle("Header/Close");
        EXPECT_FALSE(OnStage("PreviewCamera").IsActiveSelf());
    }
    EXPECT_EQ(DragonOf(kDuskwing)._star.Value(), 1);
}

TEST_F(CollectionsTest, AnOfferedDragonIsAwakenedFromItsPopupOnlyOnceOwned) {
    StartEmpty();
    // With plenty of stones, ownership is the one thing left that can forbid awakening.
    Save()._currencyData.AddCurrency(CurrencyType::Star_stone, 100000);
    const BigDouble before = Stones().Value();
    StoreItemDetailUIModal::OpenMenu(kDuskwing, Dragon);
    Pass(1);
    const std::string awaken = "StoreItemDetailUIModal/RootUI/Window/DragonDetail/Unlocked/Actions/Awaken";
    EXPECT_FALSE(CanTap(awaken));
    // Called directly, past the disabled button, so the method itself has to refuse before it
    // takes stones or adds a star.
    Find<DragonDetailUI>("Window/DragonDetail")->AwakenDragon();
    EXPECT_EQ(Stones().Value(), before);
    EXPECT_EQ(DragonOf(kDuskwing)._star.Value(), 1);

    // A level of 1 makes the dragon owned, and the open popup has to notice.
    DragonOf(kDuskwing)._Level.Set(1);
    Pass(0.4);
    ASSERT_TRUE(CanTap(awaken));
    TapAndSettle(awaken);
    // The price is taken on failure too, so this holds whatever the roll.
    EXPECT_LT(Stones().Value(), before);
}

TEST_F(CollectionsTest, TheFormationShowsTheSquadsAndTheDragonsOfThePlayer) {
    StartLate();
    // Three footmen and the leader make four in front, one bowman stands in the middle, and of
    // nine mages six are shown.
    Owned().GetUserTroop("Footman", Troop)->_instance.Set(3);
    Owned().GetUserTroop("Bowman", Troop)->_instance.Set(1);
    Owned().GetUserTroop("HedgeMage", Troop)->_instance.Set(9);
    Names dragons;
    for (const auto& [id, dragon] : Owned()._dragonListData) {
        // IsItemEqiped fills in the slot, which is not needed here; the answer alone picks the
        // dragons.
        int slot = -1;
        if (Owned().IsItemEqiped(id, slot, Dragon))
            dragons.push_back(id);
    }
    ASSERT_GE(dragons.size(), 2u);
    const auto members = [](std::string_view line) {
        return ActiveChildren(Find(fmt::format("FormationPage/{}/Members", line))->GetTransform());
    };
    const auto look = [&] {
        TapAndSettle("ArmyBarButton");
        TapAndSettle("FormationTab");
    };

    look();
    EXPECT_EQ(members("Front"), (Names{"Leader", "Soldier", "Soldier", "Soldier"}));
    EXPECT_EQ(members("Middle"), Names{"Soldier"});
    EXPECT_EQ(members("Back").size(), 6u) << "no more than the battle fields";
    EXPECT_FALSE(Sees("Sky/NoDragons"));
    // Multisets ignore the order of the figures but still notice one that is shown twice.
    std::multiset<std::string> shown;
    std::multiset<std::string> equipped;
    for (const Transform* figure : Find("FormationPage/Sky/Members")->GetTransform().Children()) {
        if (figure->IsActiveSelf())
            shown.insert(figure->GetComponentInChildren<Image>()->GetSprite()->address);
    }
    for (const std::string& id : dragons)
        equipped.insert(id + "_icon");
    EXPECT_EQ(shown, equipped);
    TapAndSettle("ArmyBarButton");

    // With the last dragon detached, the notice has to take the place of the figures.
    for (const std::string& id : dragons)
        Inventory().DetachItem(id, Dragon);
    look();
    EXPECT_TRUE(members("Sky").empty());
    EXPECT_TRUE(Sees("Sky/NoDragons"));
}

TEST_F(CollectionsTest, APageWithoutAMenuLeavesNothingWaiting) {
    StartLate();
    StoreItemDetailUIModal::OpenMenu("FireBallTiny", Skill);
    Pass(1);
    // The row of skills is full, so on the skill screen this would leave the skill waiting for a
    // slot. The popup has no slots to choose from, so nothing could end the wait.
    Find<HeroDetail>("Window/SkillDetail")->Equip();
    EXPECT_EQ(Inventory().ReplacingItem(), "");
}

TEST_F(CollectionsTest, APreviewedDragonIsNeverShownAsLocked) {
    StartEmpty();
    OpenDragon(kPup);
    Find<DragonDetailUI>("DragonDetail")->ForceShowDragon();
    // The forced preview has to outlast the change to another dragon, which is not owned either
    // and would otherwise be shown as locked.
    TapAndSettle("Cell_Common2_Pebbleback");
    EXPECT_FALSE(Sees("DragonDetail/Locked"));
    EXPECT_TRUE(Sees("Awaken"));
}

} // namespace
} // namespace fh
