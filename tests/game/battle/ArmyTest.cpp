/*
 * Pits the game's own hero, dragons and skills against its enemy table. The fixture boots a
 * prepared save into battle, and later writes to that save, such as an equipped slot or a chosen
 * class, are what bring skills, dragons and stats into play. Foes get their HP and attack
 * overridden, and most outcomes are read from HP falling while time passes. Fighters who could
 * blur a result are switched off first, so that a hit can be put down to one of them.
 */
#include "engine/world/NavMeshAgent.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/Dragons.h"
#include "game/battle/combatants/EnemyBase.h"
#include "game/battle/combatants/HeroBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/combatants/TroopComponent.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/battle/skills/PlayerSkillMng.h"
#include "game/data/TroopDataMng.h"
#include "game/progression/PlayerAttribute.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

constexpr float kDummyHP = 1e7;

/// The real hero, dragons, skills and enemies. No wave runs, so each test brings its own foe.
class ArmyTest : public BattleTest {
protected:
    ArmyTest() {
        // Past the tutorial, but owning nothing.
        const auto veteran = Veteran(0);
        // Only the session and tutorial parts are copied, so the troops, hero items and upgrades
        // stay at the defaults of a new save.
        MasterData save;
        save._GameSesion = veteran->_GameSesion;
        save._tutData = veteran->_tutData;
        BootIntoBattle(save);
        Session().CleanBattle();
        Pass(2);
    }

    // An empty id clears the slot and makes it AVAILABLE again, so the same call equips and
    // unequips.
    static void Equip(SlotData& slot, const std::string& id) {
        slot._equipID.Set(id);
        slot._state.Set(id.empty() ? SlotState::AVAILABLE : SlotState::EQUIPED);
    }

    // The card is added before the slot is written, so the skill is owned by the time it is
    // equipped.
    static void EquipSkill(int slot, const std::string& id) {
        if (!id.empty())
            Save()._troopData.AddSkillCard(id, 1);
        Equip(Save()._troopData.GetSkillSlotData(slot), id);
    }

    static Ref<AbilityBase> InSlot(int slot) { return The<PlayerSkillMng>()->Slot(slot).Ability(); }

    /// An enemy that outlasts the test, a few steps from the hero.
    static Ref<EnemyBase> Foe(const std::string& id, float attack) {
        const auto config = The<TroopDataMng>()->GetEnemy(id);
        const Vec3 position = The<HeroBase>()->SelfPosition() + 3.0f * kForward;
        const auto foe = Instantiate(*Assets::Load<GameObject>(id), position, kNoRotation)->GetComponent<EnemyBase>();
        // The stats are copied so that the overrides stay with this foe and do not alter the
        // shared enemy table.
        EntityAttribute stats = config->_attribute;
        stats._hp = kDummyHP;
        stats._atk = attack;
        foe->Init(stats, config->_ability);
        foe->InitLockAbilities(config->_listLockAbility);
        return foe;
    }

    /// Whether `victim` loses HP in time.
    static bool IsHurtWithin(Ref<CharacterBase> victim, double seconds) {
        const Cell<float> hp = victim->GetAttributeSystem()->HP();
        float last = hp.Value();
        bool hurt = false;
        // Each reading is compared with the one before, not with the starting HP, so healing
        // cannot hide a hit: with 100, 105 and 103 the last step counts as a loss although 103 is
        // above 100. Once set, the flag stays set.
        return PassUntil([&] { return hurt = hurt || hp.Value() < std::exchange(last, hp.Value()); }, seconds);
    }

    /// Leaves the hero as the only one for an enemy to walk up to.
    static void SendSoldiersAway() {
        Pass(1);
        for (const auto& soldier : FindObjectsOfType<TroopComponent>())
            soldier->SetActive(false);
    }

    /// Everybody of the army but `fighter` stands by.
    static void LeaveItTo(Ref<CharacterBase> fighter) {
        // The fighter is switched on as well, even if an earlier call had switched it off. With
        // nullptr nobody matches and the whole side is switched off.
        for (CharacterBase* ally : Sides::Members(GlobalConfig::PLAYER_TAG))
            ally->SetActive(ally == fighter.Get());
    }
};

TEST_F(ArmyTest, AnUpgradeDoesNotMakeAnObstacleOfTheFallenHero) {
    const Ref<NavMeshAgent> body = The<HeroBase>()->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(body->IsEnabled());
    The<HeroBase>()->GetAttributeSystem()->HP().Set(0);
    // The upgrade changes the hero's stats right after his HP reached zero. Refreshing them must
    // not switch the agent of a dead hero back on.
    Save()._userAttributeLevel._atk.Add(1);
    Pass(2);
    ASSERT_FALSE(The<HeroBase>()->IsAlive());
    EXPECT_FALSE(body->IsEnabled());
}

TEST_F(ArmyTest, TheHeroReachesAndHurtsEveryEnemyInEveryClass) {
    const auto hero = The<HeroBase>();
    LeaveItTo(hero);
    for (const auto& [heroClass, range] : {std::pair{HeroClassType::Class_Archer, 3.5f},
                                           {HeroClassType::Class_Sword, 1.7f},
                                           {HeroClassType::Class_Mage, 3.5f},
                                           {HeroClassType::Class_TH_Sword, 1.7f}}) {
        Save()._heroData._classSelected.Set(heroClass);
        // No time passes after the class is written, so the new reach has to be in force at once.
        EXPECT_EQ(hero->GetAttributeSystem()->ATKRANGE().Value(), range);
        for (const auto& enemy : The<TroopDataMng>()->EnemyData()) {
            Pass(1);
            const auto foe = Foe(enemy->_id, 0);
            EXPECT_TRUE(IsHurtWithin(foe, 8)) << NameOf(heroClass) << " against " << enemy->_id;
            // The foe is removed at once, so the hero cannot go on striking it when the next one
            // is placed.
            DestroyImmediate(&foe->GetObject());
        }
    }
}

TEST_F(ArmyTest, EveryEnemyHurtsTheHero) {
    const auto hero = The<HeroBase>();
    // The hero is switched off too; he only has to be a target here. The foe needs an attack above
    // zero for its hits to show.
    LeaveItTo(nullptr);
    SendSoldiersAway();
    for (const auto& enemy : The<TroopDataMng>()->EnemyData()) {
        const auto foe = Foe(enemy->_id, 1);
        EXPECT_TRUE(IsHurtWithin(hero, 8)) << enemy->_id;
        DestroyImmediate(&foe->GetObject());
        Pass(3);
    }
}

// A normal stage ends only when one side has fallen. A foe that won back its losses could outlast dragons that it
// cannot finish either, and the fight would never end.
TEST_F(ArmyTest, EveryEnemyLosesGroundUnderSteadyBlows) {
    const auto hero = The<HeroBase>();
    LeaveItTo(hero);
    for (const auto& enemy : The<TroopDataMng>()->EnemyData()) {
        const auto foe = Foe(enemy->_id, 0);
        const Cell<float> hp = foe->GetAttributeSystem()->HP();
        Pass(6);
        // The first six seconds set the pace. If they cost 6000 HP, the full minute has to cost
        // more than 18000, where an unbroken pace would give 60000. The margin leaves room for
        // healing and pauses, but not for a foe that recovers what it loses.
        const float firstLoss = kDummyHP - hp.Value();
        Pass(54);
        EXPECT_GT(kDummyHP - hp.Value(), 3 * firstLoss) << enemy->_id << " after " << firstLoss << " in 6 s";
        DestroyImmediate(&foe->GetObject());
        Pass(1);
    }
}

TEST_F(ArmyTest, TheHeroGoesForAnArcherThatShootsAtAnImmobileSoldier) {
    const auto hero = The<HeroBase>();
    Pass(1);
    LeaveItTo(hero);
    const auto soldier = GameObject::Find("Footman")->GetComponent<CharacterBase>();
    // The soldier was switched off by LeaveItTo, so he stays where he is put, 4 ahead of the hero.
    // The foe is moved to 9, which leaves the soldier between the two.
    soldier->GetTransform().SetPosition(hero->SelfPosition() + 4.0f * kForward);
    const auto foe = Foe("Snowlobber", 0);
    foe->GetTransform().SetPosition(hero->SelfPosition() + 9.0f * kForward);
    EXPECT_TRUE(IsHurtWithin(foe, 8));

    EXPECT_GT(hero->SelfPosition().z, 5);
    foe->ForceDie();
    Pass(4);
    EXPECT_LT(hero->SelfPosition().z, 1) << "he walks back once the field is clear";
}

TEST_F(ArmyTest, AFallenSoldierLeavesTheFieldUntilHeIsRevived) {
    Pass(1);
    const auto soldier = GameObject::Find("Footman")->GetComponent<CharacterBase>();
    const auto model = soldier->GetTransform().Find("Model");
    soldier->ForceDie();
    Pass(2);
    EXPECT_FALSE(model->IsActiveSelf());
    // He is revived, falls and is revived again with no time in between. Whatever the second death
    // had scheduled must not hide the model of the living soldier two seconds later.
    soldier->ResetAll();
    soldier->ForceDie();
    soldier->ResetAll();
    Pass(2);
    EXPECT_TRUE(model->IsActiveSelf());
}

TEST_F(ArmyTest, EveryDragonFightsAndABoostRaisesItsAttack) {
    const auto foe = Foe("Mummy", 0);
    for (const auto& config : The<TroopDataMng>()->DragonData()) {
        Save()._troopData.AddDragonCard(config->_id, 1);
        Equip(Save()._troopData.GetHeroSlotData(0), config->_id);
        Pass(0.2);
        const auto dragon = FindObjectOfType<DragonCtrl>();
        LeaveItTo(dragon);
        EXPECT_TRUE(IsHurtWithin(foe, 8)) << config->_id;
        // One ability of its own plus one for each entry in the lock list, so a list of two makes
        // three.
        EXPECT_EQ(dragon->Abilities().size(), 1 + config->_listLockAbility.size()) << config->_id;
        LeaveItTo(nullptr);
        // With everybody switched off, the wait lets damage still under way run out before the
        // next dragon is judged by the same foe.
        Pass(7);
    }

    const Cell<float> attack = FindObjectOfType<DragonCtrl>()->GetAttributeSystem()->ATK();
    const float plain = attack.Value();
    // The boost is written in place, which notifies nobody; SetAndNotify then makes the fighters
    // recalculate. The 20 is a percentage, so an attack of 50 becomes 60.
    const_cast<EntityAttribute&>(The<PlayerAttribute>()->BoostAttribute())._atk = 20;
    The<PlayerAttribute>()->OnBoostAttributeChanged.SetAndNotify(true);
    EXPECT_FLOAT_EQ(attack.Value(), plain * 1.2f);
}

TEST_F(ArmyTest, EveryDamageSkillHurtsOnAutomaticAndClearsAway) {
    LeaveItTo(nullptr);
    SendSoldiersAway();
    const auto foe = Foe("Slime", 0);
    Pass(3);
    Save().IsAutoSkill.Set(true);
    for (const auto& skill : The<TroopDataMng>()->SkillData()) {
        EquipSkill(0, skill->_id);
        // Skills without base damage have to leave the foe unhurt for the full three seconds, so
        // the check works both ways.
        EXPECT_EQ(IsHurtWithin(foe, 3), skill->_baseDamagePecen > 0) << skill->_id;
        EXPECT_FALSE(InSlot(0)->ACTIVE()) << skill->_id;
        // The table holds percentages and the ability a factor: 150 becomes 1.5.
        EXPECT_FLOAT_EQ(InSlot(0)->Data()._bonusDamage, skill->_baseDamagePecen / 100) << skill->_id;
        EquipSkill(0, "");
        Pass(6);
        EXPECT_FALSE(IsHurtWithin(foe, 1)) << skill->_id;
    }
}

TEST_F(ArmyTest, ASkillWaitsForItsButtonUntilTheSwitchIsOn) {
    LeaveItTo(nullptr);
    SendSoldiersAway();
    EquipSkill(0, "FireBallTiny");
    const auto foe = Foe("Slime", 0);
    // The foe is in place and the skill is ready, yet nothing may happen while the automatic
    // switch is off.
    EXPECT_FALSE(IsHurtWithin(foe, 4));

    Tap("SkillSlot1");
    EXPECT_TRUE(IsHurtWithin(foe, 2));
    const auto effects = FindObjectsOfType<AutoReturnPool>();
    EXPECT_TRUE(
        std::ranges::any_of(effects, [](const auto& effect) { return effect->GetName().starts_with("FireBlast"); }));
    Tap("SkillSlot1");
    // A press during the cooldown is dropped rather than kept for later, or the skill would fire
    // within these eight seconds.
    EXPECT_FALSE(IsHurtWithin(foe, 8)) << "the second press came during the cooldown";

    Tap("AutoSkill");
    EXPECT_TRUE(IsHurtWithin(foe, 2));
}

TEST_F(ArmyTest, ASlotEmptiedWhileItsSkillLoadsStaysEmpty) {
    EquipSkill(0, "WarCry");
    // Loading takes time, so the slot has no ability yet. Emptying it now has to cancel the
    // pending result, which would otherwise turn up during the wait below.
    ASSERT_FALSE(InSlot(0));
    EquipSkill(0, "");
    Pass(0.2);
    EXPECT_FALSE(InSlot(0));

    EquipSkill(0, "WarCry");
    // This time the ability is there without any wait. The card has now been added twice, and the
    // level is still 1.
    ASSERT_TRUE(InSlot(0));
    EXPECT_EQ(InSlot(0)->SkillLevel().Value(), 1);
}

TEST_F(ArmyTest, ANewSkillHasTheCooldownCutAndTimeWarpHalvesTheRest) {
    const_cast<EntityAttribute&>(The<PlayerAttribute>()->BoostAttribute())._skillCooldown = 50;
    The<PlayerAttribute>()->OnBoostAttributeChanged.SetAndNotify(true);
    SendSoldiersAway();
    Foe("Slime", 0);
    Pass(3);
    EquipSkill(0, "HealingLight");
    InSlot(0)->TryActive();
    // The wait is a quarter of the uncut cooldown. With a value of 20 the cut leaves 10, so 5
    // seconds bring it to one half.
    Pass(InSlot(0)->Data()._coolDown / 4);
    EXPECT_NEAR(InSlot(0)->CoolDownPercen(), 0.5, 0.01);

    EquipSkill(1, "TimeWarp");
    InSlot(1)->TryActive();
    // Half of the remaining 0.5 is taken off, which moves the progress from 0.5 to 0.75 with no
    // time passing.
    EXPECT_NEAR(InSlot(0)->CoolDownPercen(), 0.75, 0.01);
}

} // namespace
} // namespace fh
