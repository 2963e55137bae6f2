// A combatant's set-up, stats and life. Attacking is in CharacterAttack.cpp, being hit in CharacterIntake.cpp.
#include "game/battle/combatants/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/TroopComponent.h"
#include "game/battle/movement/CharacterMoveBase.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryUIData.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"
#include "platform/audio/AudioClip.h"

namespace fh {
namespace {

const RegisterType<CharacterBase, ZORBehaviour> kCharacterBase("CharacterBase");

// Seconds between regeneration ticks. At 1, the amount applied per tick equals the amount per
// second.
constexpr float kRegenerationTick = 1;

} // namespace

void CharacterFirePointSetup::Describe(Type<CharacterFirePointSetup>& type) {
    type.Field("_abilityName", &CharacterFirePointSetup::_abilityName);
    type.Field("_firePos", &CharacterFirePointSetup::_firePos);
}

void AudioSkillSetup::Describe(Type<AudioSkillSetup>& type) {
    type.Field("_skillName", &AudioSkillSetup::_skillName);
    type.Field("_sound", &AudioSkillSetup::_sound);
}

void CharacterBase::Describe(Type<CharacterBase>& type) {
    type.Inject("_troopData", &CharacterBase::_troopData);
    type.Inject("_upgradeDataMng", &CharacterBase::_upgradeDataMng);
    type.Inject("_playerAttributeMng", &CharacterBase::_playerAttributeMng);
    type.Inject("_userData", &CharacterBase::_userData);
    type.Field("_moveCompnent", &CharacterBase::_moveCompnent);
    type.Field("_type", &CharacterBase::_type);
    type.Field("_firePoint", &CharacterBase::_firePoint);
    type.Field("_specialFirePoints", &CharacterBase::_specialFirePoints);
    type.Field("_allowRandomAttackAnim", &CharacterBase::_allowRandomAttackAnim);
    type.Field("_randomAtkValue", &CharacterBase::_randomAtkValue);
    type.Field("_vfxDie", &CharacterBase::_vfxDie);
    type.Field("_audioSkill", &CharacterBase::_audioSkill);
    type.Field("_skillData", &CharacterBase::_skillData);
    type.Field("_isBoss", &CharacterBase::_isBoss);
    type.Field("_attackPoint", &CharacterBase::_attackPoint);
}

// Turns percentages into factors in place, so 150 becomes 1.5. HP, regeneration and attack alone
// are converted, and a second call on the same set would divide them again.
void CharacterBase::ConverTroopAttribute(EntityAttribute& attribute) {
    attribute._hp /= 100;
    attribute._hpRegen /= 100;
    attribute._atk /= 100;
}

void CharacterBase::ZORAwake() {
    _anim = GetComponent<Animator>();
    _Attributes = GetComponent<AttributeSystem>();
    _box = GetComponent<BoxCollider>();
    _cues.Find(*this);
    _baseScale = GetTransform().GetLocalScale();
}

void CharacterBase::ZORStart() {
    // Takes the scale again, in case it was changed between awake and start. While the combatant
    // is enlarged this is skipped, or the enlarged size would become its normal one.
    if (EffectCount(eAbilityEffect::GIANTIZATION) == 0)
        _baseScale = GetTransform().GetLocalScale();
    SubcribeEvents();
}

void CharacterBase::OnDependenciesReady() {
    _isDependencyReady = true;
}

Wait CharacterBase::DependenciesReady() {
    // Holds a reference and also ends when the combatant is gone, so that the wait cannot go on
    // for ever.
    return WaitUntil([self = Ref(this)] { return !self || self->_isDependencyReady; });
}

void CharacterBase::SubcribeEvents() {
    if (GetObjectTag() == GlobalConfig::PLAYER_TAG) {
        // On the player's side a living combatant is just refilled, while a dead one goes through
        // the full ResetAll. Dead summons stay dead.
        Broker::Subscribe<ReviveAllPlayerCharacters>(this, [this](const auto&) {
            if (IsAlive())
                _Attributes->ResetHP();
            else if (!_isSummon)
                ResetAll();
        });
    }
    GlobalConfig::BattleSpeed.Subscribe(this, [this](float speed) {
        if (_anim)
            _anim->SetSpeed(speed);
    });
}

Task<> CharacterBase::Init(EntityAttribute initAttribute, std::string abilityID, std::optional<EntityAttribute>) {
    co_await DependenciesReady();
    // Drops what is left of an earlier life before new stats arrive; otherwise UpdataAttribute
    // would lay old buffs over them.
    ClearEffects();
    _defaultAbilityName = std::move(abilityID);
    _Attributes->Init([this](eAbilityEffect effect) { OnEffectAplied(effect); },
                      [this](eAbilityEffect effect) { OnEffectRemoved(effect); });
    _troopAttribute = initAttribute;
    _UpgradeAttibute.Reset();
    _allBonusAttribute.Reset();
    // Has to come before BindCells, because the subscriptions read the cells and an HP of 0 leads
    // to Die. True fills HP to the new maximum.
    ApplyFinalAttribute(true);
    _Attributes->ActiveRuntime(true);
    BindCells();

    // When the id is unknown, the skill data already held in the field stays in use as the default
    // ability.
    if (auto data = FindSkillData(_defaultAbilityName))
        _skillData = std::move(data);
    TryInitAbility(_skillData, _defaultAbilityName, true);

    SetBodyEnabled(true);
    // Set after stats, subscriptions and the default ability are in place: while it is false, Die
    // returns at once and Update neither attacks nor moves.
    _isReady = true;
    // Reads the speed and range cells, so it depends on the stats applied above.
    InitMovement();
    _troopComponent = GetComponent<TroopComponent>();
    _cues.ShowHPBar(false);
}

void CharacterBase::BindCells() {
    const AttributeSystem& stats = *_Attributes;
    _moveSpdDis = stats.MOVE().Subscribe(this, [this](float speed) {
        if (_moveCompnent)
            _moveCompnent->SetMoveSpeed(speed);
    });
    // Bound ahead of HP, so that the bar has its maximum before the present value arrives.
    _maxHPDis = stats.MAX_HP().Subscribe(this, [this](float max) { _cues.SetMaxHP(max); });
    _hpDis = stats.HP().Subscribe(this, [this](float hp) { OnHPChanged(hp); });
    if (_anim)
        _atkSpdDis = stats.ATKSPD().Subscribe(this, [this](float speed) { _anim->SetFloat(AnimAtkSpeedID, speed); });
    // This subscription is also what starts regeneration, by way of RestartRegeneration.
    _hpRegenDis = stats.HP_REGEN().Subscribe(this, [this](float regen) { RestartRegeneration(regen); });
    // The cell still holds the last heal of an earlier life, which must not be shown again.
    _healingDis = stats.HealingData().SubscribeToChanges(this, [this](float amount) {
        if (amount > 0)
            _cues.ShowHealing(amount, GetTransform());
    });
}

void CharacterBase::OnHPChanged(float hp) {
    _cues.SetHP(hp);
    // Every drop to 0 or below passes through here, whether from a hit or a ticking effect. Die
    // may be called again for the same life and ends at its _isReady test.
    if (hp <= 0)
        Die();
}

void CharacterBase::RestartRegeneration(float perSecond) {
    // The old effect has no end of its own, so without this both rates would run side by side. HP
    // already regained is kept.
    _Attributes->RemoveAllEffectByType(eAbilityEffect::HP_REGEN);
    // The first amount is added at once and then once per tick: a rate of 5 gives 5 now and 5
    // after each second, up to the maximum HP.
    _Attributes->ApplyAttribute({._runType = AttributeRunType::Infinity,
                                 ._attributeType = EntityAttributeType::HP,
                                 ._value = perSecond,
                                 ._tick = kRegenerationTick,
                                 ._effectType = eAbilityEffect::HP_REGEN});
}

void CharacterBase::InitMovement() {
    if (_moveCompnent)
        _moveCompnent->Init(_Attributes->MOVE().Value(), _Attributes->ATKRANGE().Value(), &GetObject());
}

Task<> CharacterBase::InitLockAbilities(std::vector<LockAbilitiesConfig> config) {
    co_await DependenciesReady();
    // Loops over the stored member, not the moved-from argument. Calling this again after a level
    // rise adds newly unlocked abilities, and those already listed are not added twice.
    for (const LockAbilitiesConfig& entry : KeepLockAbilities(std::move(config))) {
        // The unlock level itself is enough, so level 5 opens an entry that asks for 5. Without
        // inventory data nothing unlocks, so SetUpInvenData has to come first.
        if (_invenData && _invenData->Level().Value() >= entry._unlockLevel)
            TryInitAbility(FindSkillData(entry._abilityID), entry._abilityID, true);
    }
}

const std::vector<LockAbilitiesConfig>& CharacterBase::KeepLockAbilities(std::vector<LockAbilitiesConfig> config) {
    _listLockAbility = std::move(config);
    return _listLockAbility;
}

void CharacterBase::SetUpInvenData(Ref<IInventoryUIData> data, bool isMainHero) {
    // The same data again would only add a second subscription to its level.
    if (data == _invenData)
        return;

    // The main hero does not follow an item's level here; its stats change through the two player
    // sets followed below.
    if (!isMainHero) {
        _invenData = data;
        data->Level().Subscribe(this, [this, data](int level) {
            // A level without an entry leaves the previous stats in force.
            if (const auto stats = _upgradeDataMng->GetAttributeAtLevel(data->ID(), data->ItemType(), level))
                _troopAttribute = *stats;
            // False keeps damage taken: HP grows by the rise of the maximum and is not refilled.
            ApplyFinalAttribute(false);
        });
    }
    FollowSet(_playerAttributeMng->OnBaseAttributeChanged, &PlayerAttribute::BaseAttrbute, _UpgradeAttibute);
    FollowSet(_playerAttributeMng->OnBonusAttributeChanged, &PlayerAttribute::BonusAttrbute, _allBonusAttribute);
}

// Copies a player set whenever its cell signals a change, then works the stats out again. The
// cell's value is ignored. The copy is held by reference and must be a member of this combatant,
// as it is written long after the call returns.
void CharacterBase::FollowSet(const Cell<bool>& changed, const EntityAttribute& (PlayerAttribute::*set)() const,
                              EntityAttribute& copy) {
    changed.Subscribe(this, [this, set, &copy](bool) {
        copy = std::invoke(set, *_playerAttributeMng);
        ApplyFinalAttribute(false);
    });
}

void CharacterBase::ApplyFinalAttribute(bool overideHP) {
    // Starts from the three stored sets each time, not from the live cells, so repeated calls do
    // not compound. UpdataAttribute puts the running buffs back on top.
    _Attributes->UpdataAttribute(_UpgradeAttibute * _troopAttribute * _allBonusAttribute, overideHP);
}

void CharacterBase::Update() {
    const float deltaTime = Time::Delta();
    // Ticks ahead of the check for life, so visual cues still advance on a dead combatant.
    _cues.Tick(deltaTime);
    if (!IsAlive() || !_activeUpdate)
        return;

    LookupAndAttack();
    if (_moveCompnent && _moveCompnent->IsEnabled())
        _moveCompnent->DoUpdate(deltaTime);
    DoUpdate(deltaTime);
}

bool CharacterBase::IsAlive() const {
    // HP alone does not decide: during set-up, after death and after dismissal _isReady is false
    // whatever the cell holds.
    return _isReady && _Attributes && _Attributes->HP().Value() > 0;
}

void CharacterBase::Die() {
    // Makes death happen once per life, however many hits arrive at 0 HP.
    if (!_isReady)
        return;

    if (GetObjectTag() == GlobalConfig::PLAYER_TAG)
        Broker::Publish(ChatacterDeadOrSpawn{.isDead = true, .Position = GetTransform().GetPosition()});
    _cues.ShowHPBar(false);
    if (_anim)
        _anim->SetBool(AnimAliveID, false);
    SetAnimMove(false);
    if (_moveCompnent)
        _moveCompnent->Ondead();
    _cues.ShowDeath();
    _isReady = false;
    // Stops the effects; otherwise regeneration would go on adding HP to the dead.
    _Attributes->ActiveRuntime(false);
    PlayDeathEffect();
    // Comes last, since it may destroy the object whose position the death effect has just read.
    if (_isSummon)
        Dismiss();
}

void CharacterBase::PlayDeathEffect() const {
    if (!_vfxDie)
        return;

    Ref<GameObject> effect;
    // A failure in the pool is caught and leaves the reference empty, and then a fresh copy is
    // made.
    Guarded([&] { effect = ObjectPoolManager::GetItem(&_vfxDie->GetObject()); });
    if (!effect)
        effect = Instantiate(_vfxDie->GetObject());
    effect->GetTransform().SetPosition(GetTransform().GetPosition());
    const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
    particles->Play();
    // The effect goes back to the pool after one run of its particles, counted on the real clock.
    After(
        effect.Get(), particles->GetDuration(), [effect] { ObjectPoolManager::ReturnToPool(effect); }, Clock::Real);
}

// Revives in place without Init. Subscriptions and abilities are kept, and effects are not
// cleared, so those halted at death start ticking again.
void CharacterBase::ResetAll() {
    _Attributes->ResetHP();
    _Attributes->ActiveRuntime(true);
    _cues.ShowHPBar(true);
    if (_anim)
        _anim->SetBool(AnimAliveID, true);
    SetAnimMove(false);
    if (_moveCompnent)
        _moveCompnent->OnRevive();
    _cues.ShowLife();
    _isReady = true;
    // An immunity flag left from before death would otherwise carry over into the new life.
    _effects.SetIgnoreDamage(false);
    SetBodyEnabled(true);
    if (GetObjectTag() != GlobalConfig::PLAYER_TAG)
        return;
    if (const auto renderer = GetComponentInChildren<MeshRenderer>(true))
        renderer->SetEnabled(true);
}

void CharacterBase::MarkAsSummon() {
    // The exchange sets the flag and returns its old value, so a second call does not subscribe
    // again.
    if (std::exchange(_isSummon, true))
        return;
    // Ties the summon to the present battle: the start of the next one removes it, dead or alive.
    Broker::Subscribe<BattleStaredEvent>(this, [this](const auto&) { Dismiss(); });
    // A copy of a combatant never runs `Init`.
    if (!_hpDis.IsLive())
        _hpDis = _Attributes->HP().SubscribeToChanges(this, [this](float hp) { OnHPChanged(hp); });
}

void CharacterBase::Dismiss() {
    // Cleared first, so that the summon counts as dead while it leaves. Dismiss can run twice for
    // one summon, at its death and again at the next battle start.
    _isReady = false;
    if (!IsPooled(GetObject()))
        return Destroy(&GetObject());
    ReturnIfHandedOut(GetObject());
}

void CharacterBase::SetBlockMovement(bool active) {
    if (_moveCompnent)
        _moveCompnent->SetEnabled(!active);
}

void CharacterBase::SetAnimMove(bool ismove) {
    if (_anim)
        _anim->SetBool(AnimMoveID, ismove);
}

void CharacterBase::ComeBackForm(bool isMove) {
    SetAnimMove(isMove);
    GetTransform().SetRotation(kNoRotation);
    // Kept equal to the animation flag, so that the walk clip and the mover agree.
    if (_moveCompnent)
        _moveCompnent->isFakeMoving = isMove;
}

void CharacterBase::SetBodyEnabled(bool enabled) {
    if (_box)
        _box->SetEnabled(enabled);
}

Vec3 CharacterBase::AttackPoint() const {
    // Falls back on SelfPosition, which a derived class may answer differently once it is dead.
    return _attackPoint ? _attackPoint->GetPosition() : SelfPosition();
}

float CharacterBase::DistanceFrom(Vec3 from) const {
    // Measures to the nearest point of the box, so large bodies come into range at their edge.
    // Seen from x = 0, a box from 3 to 7 is 3 away, not 5.
    return glm::distance(from, _box ? _box->GetBounds().ClosestPoint(from) : GetTransform().GetPosition());
}

Vec3 CharacterBase::FirePoint(std::string_view abilityName) const {
    const auto special = std::ranges::find(_specialFirePoints, abilityName, &CharacterFirePointSetup::_abilityName);
    // An empty name skips the special points, since it would match an entry whose name was left
    // blank. The general fire point is next, and the combatant's own position last.
    if (!abilityName.empty() && special != _specialFirePoints.end())
        return special->_firePos->GetPosition();
    return (_firePoint ? *_firePoint : GetTransform()).GetPosition();
}

bool CharacterBase::IsEngaged() const {
    // Engaged means standing still with a positive distance to the target; a combatant without a
    // movement component does not count.
    return IsTargetable() && _moveCompnent && !_moveCompnent->IsMoving && _moveCompnent->DistanceToTarget() > 0;
}

Vec3 CharacterBase::MoveSpeed() const {
    return _moveCompnent && _moveCompnent->IsMoving ? _moveCompnent->GetMoveSpeed() : Vec3(0);
}

TroopType CharacterBase::GetTroopType() const {
    // Gives NONE until Init has looked the component up, as well as for combatants that have none.
    return _troopComponent ? _troopComponent->TROOPTYPE() : TroopType::NONE;
}

void CharacterBase::OnSkillExcute(const std::string& name) {
    // The first entry with the skill's name is used, and a skill without an entry stays silent.
    const auto entry = std::ranges::find(_audioSkill, name, &AudioSkillSetup::_skillName);
    if (entry != _audioSkill.end())
        _cues.PlaySound(entry->_sound);
}

} // namespace fh
