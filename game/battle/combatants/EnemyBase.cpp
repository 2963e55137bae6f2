/*
 * Adds to a combatant what enemies need: occasional knock-back, a coin reward on death and the way
 * back to the pool. A hit runs through the shared damage steps first and only then may push the
 * enemy. Death goes through the shared steps too, then announces the reward and starts
 * ReturnObject, which hands the object back or destroys it. Summoned enemies stop before the
 * reward.
 */
#include "game/battle/combatants/EnemyBase.h"

#include "game/battle/GlobalConfig.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/skills/SkillComponents.h"

namespace fh {
namespace {

const RegisterType<EnemyBase, CharacterBase> kEnemyBase("EnemyBase");
const RegisterType<EnemyBossBase, EnemyBase> kEnemyBossBase("EnemyBossBase");

constexpr std::uint64_t kDefaultReward = 1000;
constexpr int kHitsPerKnockBack = 4;
constexpr float kKnockBack = 0.7f;

} // namespace

void EnemyBase::Describe(Type<EnemyBase>& type) {
    type.Field("_delayDieTime", &EnemyBase::_delayDieTime);
    type.Field("_FixedSkillBase", &EnemyBase::_FixedSkillBase);
}

Task<> EnemyBase::Init(EntityAttribute initAttribute, std::string abilityID,
                       std::optional<EntityAttribute> bonusAttribute) {
    co_await CharacterBase::Init(initAttribute, std::move(abilityID), bonusAttribute);
    if (!_FixedSkillBase)
        co_return;
    // The fixed skill uses the first ability, which the awaited base set-up has to provide,
    // because at(0) throws on an empty list. It starts switched off.
    _FixedSkillBase->Init(GlobalConfig::PLAYER_TAG, Abilities().at(0), Ref(this));
    _FixedSkillBase->SetActive(false);
}

Task<> EnemyBase::InitLockAbilities(std::vector<LockAbilitiesConfig> config) {
    // Every entry is tried here without a look at its level. An id that the catalogue does not
    // know yields no data, and so no ability.
    for (const LockAbilitiesConfig& entry : KeepLockAbilities(std::move(config)))
        TryInitAbility(FindSkillData(entry._abilityID), entry._abilityID, true);
    co_return;
}

void EnemyBase::TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) {
    CharacterBase::TakeDamage(maker, damage, isCrit);
    // Tested after the hit has landed, so an enemy that it killed is not pushed. Only a roll of 0
    // goes on to the knock-back, and bosses never do.
    if (damage == 0 || !IsAlive() || IgnoresDamage() || IsBoss() || Random::Shared().Range(0, kHitsPerKnockBack) != 0)
        return;
    if (maker && maker->GetObjectTag() == GlobalConfig::PLAYER_TAG && maker->IsTargetable())
        KnockBack(*maker, kKnockBack);
}

void EnemyBase::ForceDie() {
    _rewardCoin = 0;
    CharacterBase::ForceDie();
}

void EnemyBase::Die() {
    // An enemy that is already dead or not set up stops here, so a second call does not announce
    // another reward.
    if (!IsReady())
        return;

    try {
        CharacterBase::Die();
        // Effects rest in death, so a frozen enemy would never fall.
        SetFrozen(false);
        // The body goes off before the summon test, so a fallen summon loses it as well.
        SetBodyEnabled(false);
        if (IsSummon())
            return;
        if (_rewardCoin == 0)
            _rewardCoin = kDefaultReward;
        Broker::Publish(EnemyDieEvent{static_cast<float>(_rewardCoin), GetTransform().GetPosition()});
        // Not awaited, so Die does not wait for the delay before the object is returned.
        ReturnObject(true);
    } catch (const std::exception& error) {
        Log::Error("Character Die Error {}", error.what());
    }
}

Task<> EnemyBase::ReturnObject(bool isWaitForAnimFinish) {
    if (isWaitForAnimFinish)
        co_await Delay(Saturate(_delayDieTime * 1000));
    // One that no pool owns would lie on the field for ever.
    if (!IsPooled(GetObject()))
        co_return Destroy(&GetObject());
    // The object may have gone back to its pool during the delay, and then there is nothing left
    // to return.
    if (!IsHandedOut(GetObject()))
        co_return;

    // Ends the life before the pool gets the object, without running the death steps or paying
    // again. If the return throws, the object is destroyed instead of staying on the field.
    SetNotReady();
    try {
        ReturnIfHandedOut(GetObject());
    } catch (const std::exception&) {
        Destroy(&GetObject());
    }
}

std::string_view EnemyBase::GetObjectTag() const {
    return GlobalConfig::ENEMY_TAG;
}

CharacterType EnemyBase::GetCharacterType() const {
    return IsBoss() ? CharacterType::ENEMY_BOSS : CharacterType::ENEMY_MOB;
}

} // namespace fh
