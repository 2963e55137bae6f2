/*
 * Tests the combat rules with small fixture prefabs and an ability table of their own. Field takes
 * a fighter from the object pool, places it and waits for its setup; a test then hits it, gives it
 * effects or lets time pass, and compares HP, attack, position or published events with exact
 * numbers. Since fighters have 1000 HP and an attack of 10 by default, a loss of HP converts
 * directly into a number of plain hits. Several tests also count pooled objects or field a
 * recycled fighter, to show that nothing carries over from an earlier use.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FloatingText.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/Bosses.h"
#include "game/battle/combatants/Sides.h"
#include "game/data/TroopDataMng.h"
#include "tests/game/progression/ProgressionTest.h"

namespace fh {
namespace {

using enum eAbilityEffect;
using Stat = EntityAttributeType;

constexpr float kFullHP = 1000;
constexpr float kAttack = 10;

/// Fighters with round numbers on an empty field. They never land a critical hit and do not regenerate.
class CombatTest : public ProgressionTest {
protected:
    CombatTest() {
        UseFixture("combat");
        Start();
        // The table is replaced after Start and before anyone is fielded, because Init looks
        // abilities up by name.
        The<TroopDataMng>()->_abilityData =
            Assets::Load<TextAsset>("test_abilities")->Parse<ConfigList<AbilityConfig>>();
    }

    static EntityAttribute Stats(float range = 4) {
        EntityAttribute stats;
        stats._hp = kFullHP;
        stats._atk = kAttack;
        stats._hpRegen = 0;
        stats._moveSpd = 2;
        // A rate below zero cannot be met by any roll, and with no regeneration HP changes only
        // through what a test does.
        stats._critRate = -1;
        stats._atkRange = range;
        return stats;
    }

    template <class Kind = CharacterBase>
    static Ref<Kind> Field(std::string_view name, Vec3 position, std::string ability = "",
                           EntityAttribute stats = Stats()) {
        const Ref<Kind> fighter = ObjectPoolManager::GetItem(Assets::Load<GameObject>(name))->GetComponent<Kind>();
        fighter->GetTransform().SetPosition(position);
        // Result() waits until the setup is complete. Callers use the abilities right away, so
        // returning earlier would leave them with a half-built fighter.
        fighter->Init(stats, std::move(ability)).Result();
        return fighter;
    }

    static float HP(Ref<CharacterBase> fighter) { return fighter->GetAttributeSystem()->HP().Value(); }
    // Counts blows of plain attack strength, so an HP of 980 gives 2. It holds only for fighters
    // fielded with the default HP and struck for 10 a time.
    static float Hits(Ref<CharacterBase> fighter) { return (kFullHP - HP(fighter)) / kAttack; }
    static float Attack(Ref<CharacterBase> fighter) { return fighter->GetAttributeSystem()->ATK().Value(); }

    /// A flat effect that is applied once and lasts `seconds`.
    static AbilityEffect Effect(eAbilityEffect kind, float seconds, Stat stat = Stat::DEF, float value = 0) {
        return {._attributeType = stat,
                ._value = value,
                ._valueType = ValueType::FLAT,
                ._timeLife = seconds,
                ._effect = kind,
                ._limitAppliedTime = 0};
    }

    void CountKills() {
        Broker::Subscribe<EnemyDieEvent>(nullptr, [this](const auto& kill) { rewards.push_back(kill.Reward); });
    }

    std::vector<float> rewards;
};

TEST_F(CombatTest, TimedEffectsTickUpToTheirLimitAndAreUndone) {
    // The buff adds 10 at once and again at seconds 1, 2 and 3. Without a limit (-1) that makes 10
    // + 4 * 10 = 50, a limit of 2 stops at 30, and 0 means a single application, 20. When the 3.5
    // seconds are over, all that was added is taken off again.
    for (const auto& [limit, peak] : {std::pair{-1, 50.0f}, {2, 30.0f}, {0, 20.0f}}) {
        const auto fighter = Field("TestAlly", {});
        AbilityEffect buff = Effect(BUFF_ATK, 3.5f, Stat::ATK, 10);
        buff._tick = 1;
        buff._limitAppliedTime = limit;
        fighter->TakeEffect(nullptr, {buff});
        Pass(3.3);
        EXPECT_EQ(Attack(fighter), peak) << limit;
        Pass(0.4);
        EXPECT_EQ(Attack(fighter), kAttack) << limit;
    }
}

TEST_F(CombatTest, NewStatsKeepBuffsButDoNotRepeatHealsOrPoison) {
    const auto fighter = Field("TestAlly", {});
    fighter->TakeDamage(nullptr, 500, false);
    AbilityEffect heal = Effect(HEAL, 2, Stat::HP, 20);
    heal._valueType = ValueType::PERCENT;
    fighter->TakeEffect(nullptr, {heal, Effect(POISION, 2, Stat::HP, -30), Effect(BUFF_ATK, 2, Stat::ATK, 5)});
    // From 500 HP the heal gives 100 and the poison takes 30. The 20 percent is therefore not
    // taken from the full 1000, which would have given 200.
    EXPECT_EQ(HP(fighter), 570);

    EntityAttribute stronger = Stats();
    stronger._atk = 200;
    stronger._hp += 100;
    fighter->GetAttributeSystem()->UpdataAttribute(stronger, false);
    EXPECT_EQ(Attack(fighter), 205);
    // Current HP rises with the maximum, 570 + 100. A second run of the heal or the poison would
    // show here, while the attack buff has to be laid over the new base: 200 + 5.
    EXPECT_EQ(HP(fighter), 670);

    Pass(2.1);
    EXPECT_EQ(Attack(fighter), 200);
    // The 30 HP lost to poison come back when it ends, 670 + 30, and the buff of 5 is gone.
    EXPECT_EQ(HP(fighter), 700) << "the poison is undone, the heal is not";
}

TEST_F(CombatTest, RegenerationFollowsAnEffectThatChangesItWhileEffectsRun) {
    const auto fighter = Field("TestAlly", {});
    fighter->TakeDamage(nullptr, 500, false);
    // The attribute type decides which stat changes, not the kind of effect: a BUFF_ATK raises
    // regeneration here and a SLOW lowers attack. The gain is 30 HP, three times the bonus, and
    // stops with the effect because the base regeneration is zero.
    fighter->TakeEffect(nullptr, {Effect(BUFF_ATK, 2.5f, Stat::HP_REGEN, 10), Effect(SLOW, 2.5f, Stat::ATK, -1)});
    Pass(6);
    EXPECT_EQ(HP(fighter), 530);
    EXPECT_EQ(Attack(fighter), kAttack);
}

TEST_F(CombatTest, HitsAreScaledByTroopTypeAndEffectsAndShown) {
    // Against a SWORD a SPEAR gains half its power on top, so 100 becomes 150.
    Spawn(R"(<Object><FloatingText _preset="lol"/><TroopTypeConfig><_config>
        <Item _Currenttype="SWORD"><_config><Item _type="SPEAR" _power="0.5"/></_config></Item>
      </_config></TroopTypeConfig></Object>)");
    const auto spearman = Field("TestSpearman", {0, 0, 9});
    const auto mob = Field("TestMob", {0, 0, 9});
    const struct {
        Ref<CharacterBase> maker;
        std::vector<eAbilityEffect> effects;
        float change;
        const char* shown;
    } cases[] = {{mob, {}, -100, "-100"},
                 {spearman, {}, -150, "-150"},
                 {spearman, {GIANTIZATION}, -75, "-75"},
                 {mob, {EXCHANGE_DAMAGE, GIANTIZATION}, 50, "+50"},
                 {mob, {IGNORE_DAMAGE}, 0, "-0"}};
    for (const auto& each : cases) {
        const auto target = Field("TestSwordsman", {});
        target->TakeDamage(mob, 500, false);
        for (const eAbilityEffect kind : each.effects)
            target->TakeEffect(nullptr, {Effect(kind, 9)});
        target->TakeDamage(each.maker, 100, false);
        EXPECT_EQ(HP(target), 500 + each.change) << each.shown;
        EXPECT_EQ(The<FloatingText>()->Texts().back(), each.shown);
    }
}

TEST_F(CombatTest, OverlappingFreezesEndWithTheLastAndSpareBosses) {
    const auto boss = Field("TestPost", {0, 0, 30});
    const auto walker = Field("TestWalker", {});
    for (const auto& fighter : {boss, walker})
        fighter->TakeEffect(nullptr, {Effect(FREEZE, 1), Effect(FREEZE, 2)});
    EXPECT_FALSE(boss->Anim()->IsPaused());
    // The shorter freeze is over by now and must not release the walker while the longer one still
    // runs.
    Pass(1.5);
    EXPECT_TRUE(walker->Anim()->IsPaused());
    EXPECT_EQ(walker->SelfPosition().z, 0);
    Pass(1.5);
    EXPECT_FALSE(walker->Anim()->IsPaused());
    // Free for about a second at a speed of 2, the walker has covered roughly 2 units towards the
    // post.
    EXPECT_GT(walker->SelfPosition().z, 1);
}

TEST_F(CombatTest, AnAllyDiesOnceAndIsRevived) {
    int deaths = 0;
    // Listening starts before the allies are fielded, so a count of 1 also shows that setting them
    // up raises no such event.
    Broker::Subscribe<ChatacterDeadOrSpawn>(nullptr, [&](const auto&) { ++deaths; });
    const auto fallen = Field("TestAlly", {});
    const auto hurt = Field("TestAlly", {});
    Step();
    fallen->TakeDamage(nullptr, 1050, false);
    fallen->TakeDamage(nullptr, 10, false);
    fallen->ForceDie();
    hurt->TakeDamage(nullptr, 10, false);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(fallen->IsTargetable());

    // Revival also heals the ally who never fell, from 990 back to 1000.
    Broker::Publish(ReviveAllPlayerCharacters{});
    EXPECT_TRUE(fallen->IsTargetable());
    EXPECT_EQ(HP(fallen), kFullHP);
    EXPECT_EQ(HP(hurt), kFullHP);
}

TEST_F(CombatTest, ABossKnocksItsVictimBackUnlessThatMayNotMove) {
    const auto ally = Field("TestAlly", {});
    const auto blocked = Field("TestWalker", {0, 0, 5});
    blocked->SetBlockMovement(true);
    blocked->TakeDamage(Field("TestPost", {0, 0, 7}), 1, false);
    ally->TakeDamage(Field("TestMob", {0, 0, 1}), 1, false);
    // Only this blow may push: the victim ends 0.9 away from the attacker, along negative x. Had
    // the ordinary mob pushed him as well, he would be off the axis in z.
    ally->TakeDamage(Field("TestPost", {2, 0, 0}), 1, false);
    Pass(0.5);
    EXPECT_NEAR(glm::distance(ally->SelfPosition(), Vec3(-0.9f, 0, 0)), 0, 0.001);
    EXPECT_EQ(blocked->SelfPosition(), Vec3(0, 0, 5));
}

TEST_F(CombatTest, AnEnemyPaysOnceAndComesOutOfThePoolFresh) {
    CountKills();
    const auto first = Field<EnemyBase>("TestMob", {}, "Punch");
    first->InitLockAbilities({{"Kick", 99}});
    first->SetRewardCoin(250);
    Step();
    // The effects would last far beyond this life, so each of them would betray itself on the
    // recycled enemy by its size, a paused animation or a wrong loss of HP.
    first->TakeEffect(nullptr, {Effect(FREEZE, 9), Effect(GIANTIZATION, 9), Effect(EXCHANGE_DAMAGE, 9),
                                Effect(IGNORE_DAMAGE, 9), Effect(POISION, 9, Stat::HP, -100)});
    first->SetInstanceDeath();
    first->ForceDie();
    Pass(1);
    EXPECT_TRUE(first->IsActiveSelf());
    Pass(0.2);

    const auto second = Field<EnemyBase>("TestMob", {}, "Punch");
    // The rest of the test means something only if the pool hands out the same object.
    ASSERT_EQ(second, first);
    second->InitLockAbilities({{"Kick", 99}});
    EXPECT_EQ(second->GetTransform().GetLocalScale(), Vec3(1));
    EXPECT_FALSE(second->Anim()->IsPaused());
    second->TakeDamage(nullptr, 10, false);
    EXPECT_EQ(HP(second), 990);

    const auto victim = Field("TestAlly", {0, 0, 1});
    Pass(0.5);
    // One hit from Punch and one from Kick. Abilities kept from the first life would add more.
    EXPECT_EQ(Hits(victim), 2) << "each ability once";
    second->ForceDie();
    // The second life sets no reward and pays 1000 instead of the earlier 250. Two entries also
    // show that SetInstanceDeath followed by ForceDie pays once.
    EXPECT_EQ(rewards, (std::vector<float>{250, 1000}));
}

TEST_F(CombatTest, AGiantSwellsAndShrinksOverAMomentAndIsWholeWhenSetUpAgain) {
    const auto ally = Field("TestAlly", {});
    const auto scale = [&] { return ally->GetTransform().GetLocalScale().x; };
    ally->TakeEffect(nullptr, {Effect(GIANTIZATION, 1)});
    Step();
    EXPECT_GT(scale(), 1);
    EXPECT_LT(scale(), 1.9) << "not in one frame";
    Pass(0.5);
    EXPECT_NEAR(scale(), 2, 0.001);
    Pass(0.6);
    EXPECT_GT(scale(), 1.1) << "shrinking";
    Pass(0.5);
    EXPECT_NEAR(scale(), 1, 0.001);

    ally->TakeEffect(nullptr, {Effect(GIANTIZATION, 0.4f)});
    Pass(0.5);
    // The effect ended after 0.4 seconds, so the shrinking is under way. Setting the ally up has
    // to stop it, or it would go on changing the scale afterwards.
    ally->Init(Stats(), "").Result();
    Pass(0.5);
    EXPECT_EQ(ally->GetTransform().GetLocalScale(), Vec3(1)) << "set up again while shrinking";
}

TEST_F(CombatTest, TheChestShowsItsShieldOnlyWhileImmune) {
    Field("TestAlly", {0, 0, 1});
    const auto chest = Field("TestChest", {}, "Guard");
    const auto shield = chest->GetTransform().Find("Shield");
    Step(2);
    EXPECT_TRUE(shield->IsActiveSelf());
    // Init is deliberately not waited for: the shield has to be down as soon as the call returns.
    chest->Init(Stats(), "Guard");
    EXPECT_FALSE(shield->IsActiveSelf());
    Step(2);
    Pass(5.1);
    EXPECT_FALSE(shield->IsActiveSelf());
}

TEST_F(CombatTest, TheRaidBossRisesUntilItsLevelsAreUsedUp) {
    CountKills();
    std::vector<std::string> heard;
    Broker::Subscribe<UnDieDarkDragonEvent>(nullptr, [&](const auto& event) {
        heard.push_back(fmt::format("{} {} {}", static_cast<int>(event._state), event.level, event._maxHP.ToInt()));
    });
    const auto boss = Field("TestRaidBoss", {});
    // The surplus of a blow is not carried into the next level, since the boss stands at its full
    // new HP afterwards. The second blow of 1e9 again exceeds the 608000 and ends the fight, and
    // only that pays a reward.
    boss->TakeDamage(nullptr, 1e9, false);
    EXPECT_EQ(HP(boss), kFullHP * 608);
    EXPECT_EQ(Attack(boss), kAttack * 14);
    EXPECT_TRUE(rewards.empty());
    boss->TakeDamage(nullptr, 1e9, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 0 1000", "1 1 608000", "2 2 608000"}));
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(CombatTest, ACarriedFlameBurnsOnlyOnceItIsArmed) {
    const auto post = Field("TestPost", {0, 0, 1});
    const auto dragon = Field("TestBreather", {}, "Breathe");
    Pass(1.1);
    EXPECT_EQ(Hits(post), 0);
    // Even an empty list arms the flame; until this call it deals nothing, however long it is
    // carried.
    dragon->InitLockAbilities({});
    Pass(1.05);
    EXPECT_EQ(Hits(post), 2);
}

TEST_F(CombatTest, CooldownsCountBattleTimeAndTheAnimationReleasesTheBlow) {
    const auto post = Field("TestPost", {0, 0, 1});
    EntityAttribute stats = Stats();
    stats._critRate = 98;
    stats._critDame = 150;
    const auto ally = Field("TestAlly", {}, "Swing", stats);
    // Switched off, the ally does nothing of its own accord, so the swing runs only on the calls
    // below.
    ally->SetActive(false);
    const Ref<AbilityBase> swing = ally->Abilities().at(0);
    swing->SetCoolDownBonus(0.25f);
    swing->TryActive();
    swing->OnAttackEventFromAnim("ATK");
    swing->OnAttackEventFromAnim("Skill_1");
    EXPECT_FLOAT_EQ(HP(post), kFullHP - 30);

    GlobalConfig::SetPauseBattle(true);
    Pass(5);
    // Five seconds under pause add nothing to the cooldown.
    EXPECT_EQ(swing->CoolDownPercen(), 0);
    GlobalConfig::SetBattleSpeed(1.5f);
    GlobalConfig::SetPauseBattle(false);
    Pass(1);
    // One second at speed 1.5 is 1.5 battle seconds, half of a cooldown of 3. Cutting the rest by
    // 50 percent gives 0.75 and leaves 0.75 battle seconds, which pass in half a real second, just
    // inside the wait below.
    swing->ReduceSkillCoolDown(50);
    EXPECT_NEAR(swing->CoolDownPercen(), 0.75, 0.01);
    EXPECT_FALSE(swing->ACTIVE());
    Pass(0.55);
    EXPECT_TRUE(swing->ACTIVE());
}

TEST_F(CombatTest, TheLaterOfTwoEquallyNearTargetsIsStruckAndRangeIsExclusive) {
    const auto ally = Field("TestAlly", {}, "Punch");
    // The post stands at exactly the reach of 4, which counts as outside, so the ability stays
    // ready and unused.
    const auto atRange = Field("TestPost", {0, 0, 4});
    Step(2);
    EXPECT_TRUE(ally->Abilities().at(0)->ACTIVE());
    const auto earlier = Field("TestPost", {0, 0, 2});
    const auto later = Field("TestPost", {2, 0, 0});
    Step(2);
    // Both new posts are 2 away, and the one fielded last is hit. The vector merely packs the
    // three counts into one comparison.
    EXPECT_EQ(Vec3(Hits(atRange), Hits(earlier), Hits(later)), Vec3(0, 0, 1));
    EXPECT_NEAR(ally->GetTransform().Forward().x, 1, 0.001);
}

TEST_F(CombatTest, EachKindOfAbilityHitsWhomItShouldAndLeavesNothingBehind) {
    const struct {
        const char* ability;
        Vec3 hits;
    } cases[] = {{"Sweep", {1, 0, 0}},   {"Breathe", {0, 0, 0}}, {"Straight", {1, 0, 0}}, {"Pierce", {1, 1, 1}},
                 {"Volleys", {3, 0, 0}}, {"Lob", {1, 1, 0}},     {"Meteors", {2, 2, 0}},  {"Zone", {4, 4, 0}},
                 {"Blade", {1, 1, 0}},   {"Bombers", {2, 0, 0}}};
    // Only the post at 3 is within the reach of 4. Hits on those at 4.2 and 9 come from attacks
    // that spread or fly on. Breathe scores nothing because InitLockAbilities is not called here.
    const std::array posts{Field("TestPost", {0, 0, 3}), Field("TestPost", {0, 0, 4.2f}), Field("TestPost", {0, 0, 9})};
    for (const auto& each : cases) {
        const auto ally = Field("TestAlly", {}, each.ability);
        Pass(5);
        EXPECT_EQ(Vec3(Hits(posts[0]), Hits(posts[1]), Hits(posts[2])), each.hits) << each.ability;
        // The three posts and the ally are all that may remain; one more would be a shot or an
        // effect that had not gone back to the pool.
        EXPECT_EQ(FindObjectsOfType<PoolItemHandler>().size(), posts.size() + 1) << each.ability;
        DestroyImmediate(&ally->GetObject());
        for (const auto& post : posts)
            post->GetAttributeSystem()->ResetHP();
    }
}

TEST_F(CombatTest, ShotsAndZonesLeaveWhenTheirMakerIsDestroyed) {
    const auto post = Field("TestPost", {0, 0, 3});
    const std::array makers{Field("TestAlly", {}, "Zone"), Field("TestAlly", {}, "Meteors"),
                            Field("TestAlly", {}, "Lob")};
    // Long enough for the attacks to have begun, and short enough that none has landed.
    Pass(0.2);
    for (const auto& maker : makers)
        Destroy(&maker->GetObject());
    Pass(4);
    EXPECT_EQ(Hits(post), 0);
    EXPECT_EQ(FindObjectsOfType<PoolItemHandler>().size(), 1u);
}

TEST_F(CombatTest, MissilesWithoutATargetHuntTheOtherSide) {
    const auto ally = Field("TestAlly", {0, 0, -20});
    const auto caster = Field("TestMob", {}, "Missiles");
    // The event is raised by hand since the ally, 20 away, is beyond the reach of 4 and would not
    // set off the ability.
    caster->Abilities().at(0)->OnAttackEventFromAnim("ATK");
    Pass(3);
    EXPECT_EQ(Hits(ally), 2);
    EXPECT_EQ(Hits(caster), 0);
}

TEST_F(CombatTest, SummonsLeaveAtDeathOrWithTheStageAndAreNoKills) {
    CountKills();
    Field("TestAlly", {0, 0, 1});
    const auto enemies = [] { return Sides::Members(GlobalConfig::ENEMY_TAG); };
    for (const char* ability : {"Decoys", "Copies"}) {
        const auto caster = Field("TestMob", {}, ability);
        Pass(1);
        // The caster and two summons. One summon is then killed and the other leaves with the
        // stage event, and neither may count as a kill.
        ASSERT_EQ(enemies().size(), 3u) << ability;
        enemies().back()->TakeDamage(nullptr, kFullHP, false);
        Step();
        EXPECT_EQ(enemies().size(), 2u) << ability;
        Broker::Publish(BattleStaredEvent{});
        Step();
        EXPECT_EQ(enemies().size(), 1u) << ability;
        DestroyImmediate(&caster->GetObject());
    }
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CombatTest, AWalkerChasesWhatIsInSightOrHasHitItAndStopsWithinReach) {
    const auto post = Field("TestMob", {0, 0, 50});
    const auto walker = Field("TestWalker", {}, "Punch", Stats(1.5f));
    Pass(1);
    EXPECT_EQ(walker->SelfPosition().z, 0);
    // The attacker is 50 away and was ignored until now; the hit makes it the target. One second
    // at speed 2 brings the walker to about 2, where the block holds it.
    walker->TakeDamage(post, 1, false);
    Pass(1);
    walker->SetBlockMovement(true);
    Pass(1);
    EXPECT_NEAR(walker->SelfPosition().z, 2, 0.6);
    EXPECT_FALSE(walker->Anim()->GetBool(CharacterBase::AnimMoveID));
    walker->SetBlockMovement(false);
    // Some 48 units remain, less the reach of 1.5, which takes about 23 seconds at speed 2.
    EXPECT_TRUE(PassUntil([&] { return Hits(post) > 0; }, 30));
}

TEST_F(CombatTest, TheSidewaysMoverTakesTheLastTargetAndIgnoresDepth) {
    Field("TestPost", {3, 0, 0});
    Field("TestPost", {-10, 0, 60});
    const auto sidler = Field("TestSidler", {});
    Pass(5);
    // The last post is at x -10 and the reach is 4, so it stops at -6. Its depth of 60 would keep
    // it out of reach if z counted.
    EXPECT_NEAR(sidler->SelfPosition().x, -6, 0.05);
}

} // namespace
} // namespace fh
