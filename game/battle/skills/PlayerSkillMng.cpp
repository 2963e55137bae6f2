/*
 * Turns the saved skill slots into abilities and casts them from the hero's position. `Init`
 * follows the player's attribute sets and then builds one handle per button; a changed slot comes
 * back through `OnSkillSlotDataChanged`, which takes the ability from the pool or loads it.
 * Attribute changes meet in `ApplyFinalAttribute`, which passes the cooldown cut on to the slots.
 * With auto-cast on, `Update` tries the slots in order each frame.
 */
#include "game/battle/skills/PlayerSkillMng.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/abilities/SummonAbilityLogic.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/formation/MainCharacterSpawner.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

const RegisterType<PlayerSkillMng, CharacterBase> kPlayerSkillMng("PlayerSkillMng");

} // namespace

void PlayerSkillMng::Describe(Type<PlayerSkillMng>& type) {
    type.Inject("_heroSpawner", &PlayerSkillMng::_heroSpawner);
    type.Field("_testSkills", &PlayerSkillMng::_testSkills);
    type.Field("_SkillRoot", &PlayerSkillMng::_SkillRoot);
    type.Field("_skillActiveBtnList", &PlayerSkillMng::_skillActiveBtnList);
    type.Field("_autoBtn", &PlayerSkillMng::_autoBtn);
    type.Field("_autoEnable", &PlayerSkillMng::_autoEnable);
    type.Field("_autoDisable", &PlayerSkillMng::_autoDisable);
    type.Field("_attackRange", &PlayerSkillMng::_attackRange);
}

void PlayerSkillMng::OnDependenciesReady() {
    CharacterBase::OnDependenciesReady();
    SetAttackPoint(&_heroSpawner->Hero()->GetTransform());
    EntityAttribute stats;
    stats._atkRange = _attackRange;
    // The task is not awaited, so the lines below may run before the slots exist. Loops over
    // `_allSkillSlot` then simply find nothing to do.
    Init(stats, "");
    BindAutoSwitch();
    Broker::Subscribe<SummonAbilityLogic::SKillCoolDownEvent>(this, [this](const auto& cut) {
        for (PlayerSkillHandle& slot : _allSkillSlot)
            slot.ReduceCoolDown(cut._percen);
    });
}

void PlayerSkillMng::BindAutoSwitch() {
    const Cell<bool> isAuto = Profile()->MasterData().IsAutoSkill;
    isAuto.Subscribe(this,
                     [this](bool on) { _autoBtn->GetComponent<Image>()->SetSprite(on ? _autoEnable : _autoDisable); });
    _autoBtn->onClick.Add(this, [isAuto] { isAuto.Set(!isAuto.Value()); });
}

Task<> PlayerSkillMng::Init(EntityAttribute initAttribute, std::string abilityID,
                            std::optional<EntityAttribute> bonusAttribute) {
    co_await CharacterBase::Init(initAttribute, std::move(abilityID), bonusAttribute);
    const PlayerAttribute& player = *PlayerAttributes();
    player.OnMainHeroFinalAttributeChanged.Subscribe(this, [this](bool) {
        _mainHeroFinalAttribute = PlayerAttributes()->MainHeroFinalAttributes();
        ApplyFinalAttribute(false);
    });
    FollowSet(player.OnSkillAttributeChanged, &PlayerAttribute::HeroPotionPowerAttribute, _specialSkillAttribute);
    FollowSet(player.OnRuneAttributeChanged, &PlayerAttribute::RuneSlotAttrbute, _runeSlotAttribute);
    FollowSet(player.OnBoostAttributeChanged, &PlayerAttribute::BoostAttribute, _bootAttrbite);
    // Until this has run there are no slots, and `ApplySkillCooldownBonus` merely stores its
    // value. `InitPlayerSkills` hands that stored value to each handle it makes.
    InitPlayerSkills();
}

void PlayerSkillMng::ApplyFinalAttribute(bool overideHP) {
    // Works on a clone, so that the skill damage is not added again to an already raised attack at
    // the next change.
    EntityAttribute stats = _mainHeroFinalAttribute.Clone();
    // The sources hold percentages and the result is a fraction: 10, 5 and 5 make 0.2. Skill
    // damage is treated alike below, so 30 and 20 make 0.5, and an attack of 100 becomes 150.
    stats._skillCooldown =
        (_specialSkillAttribute._skillCooldown + _runeSlotAttribute._skillCooldown + _bootAttrbite._skillCooldown) /
        100;
    stats._skillDamage = (_specialSkillAttribute._skillDamage + _runeSlotAttribute._skillDamage) / 100;
    stats._atk += stats._atk * stats._skillDamage;
    GetAttributeSystem()->UpdataAttribute(stats, overideHP);
    ApplySkillCooldownBonus(stats._skillCooldown);
}

void PlayerSkillMng::ApplySkillCooldownBonus(float bonus) {
    _coolDownBonus = bonus;
    for (PlayerSkillHandle& slot : _allSkillSlot)
        slot.SetCoolDownBonus(bonus);
}

void PlayerSkillMng::InitPlayerSkills() {
    for (const Ref<SkillSlotView>& button : _skillActiveBtnList) {
        // The slot number is the count of handles made so far, so the order of
        // `_skillActiveBtnList` decides which saved slot a button shows. Reordering that list
        // moves the skills to other buttons.
        const int slot = static_cast<int>(_allSkillSlot.size());
        const SlotData& saved = Profile()->MasterData()._troopData.GetSkillSlotData(slot);
        PlayerSkillHandle& handle = _allSkillSlot.emplace_back(slot, saved, button);
        handle.SetCoolDownBonus(_coolDownBonus);
        handle.BindData([this](int changed, const SlotData& data) { OnSkillSlotDataChanged(changed, data); }, this,
                        Upgrades());
    }
    for (const std::string& id : _testSkills)
        CreateAbility(id);
}

void PlayerSkillMng::OnSkillSlotDataChanged(int slot, const SlotData& data) {
    const std::string id = data._equipID.Value();
    const Ref<AbilityBase>* made = id.empty() ? nullptr : _AbilityPool.Find(id);
    // The skill that was there must not fire on while its successor loads, or fails to.
    Assign(slot, id, made ? *made : nullptr);
    if (!made && !id.empty())
        InitAbilityAndImportToSlot(id, slot);
}

// Loads the ability behind a skill, then puts it into the slot if the slot still wants it. The
// player may have equipped something else during the load, and without the second look at
// `EquippedId` a slow load would overwrite the newer choice. An unknown skill, or one whose
// ability could not be made, leaves the slot empty.
Task<> PlayerSkillMng::InitAbilityAndImportToSlot(std::string id, int slot) {
    const auto skill = TroopData()->GetSkill(id);
    if (!skill)
        co_return;
    co_await CreateAbility(skill->_abilityId);
    const Ref<AbilityBase>* made = _AbilityPool.Find(skill->_abilityId);
    if (made && Slot(slot).EquippedId() == id)
        Assign(slot, id, *made);
}

void PlayerSkillMng::Assign(int slot, const std::string& skillId, Ref<AbilityBase> ability) {
    // The level is set before the handle subscribes to it in `AssigneAbility`.
    if (ability)
        ability->SetSkillLevel(Profile()->MasterData()._troopData._skillListData[skillId]._Level);
    _allSkillSlot.at(static_cast<std::size_t>(slot)).AssigneAbility(ability, skillId);
}

// Fills the pool entry for `id` in one of two ways: straight from the configuration, or from a
// prefab that has to be loaded first. An unknown id or a failed load adds no entry, which callers
// notice by looking in the pool afterwards.
Task<> PlayerSkillMng::CreateAbility(std::string id) {
    const auto config = TroopData()->GetAbility(id);
    if (!config)
        co_return;
    if (!config->_usePresetup) {
        _AbilityPool[id] = TryInitAbility(config->_config, id, true);
        co_return;
    }

    const Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(config->_presetupPref);
    if (!source)
        co_return;
    Ref<AbilityBase>& ability = _AbilityPool[id];
    // The entry is looked up after the load, since another call for the same id may have filled it
    // meanwhile. An existing object is kept and merely initialised again, so no second one is
    // taken from the object pool.
    if (!ability) {
        ability = ObjectPoolManager::GetItem(source)->GetComponent<AbilityBase>();
        ability->GetTransform().SetParent(_SkillRoot);
        ability->GetTransform().SetLocalPosition(Vec3(0));
    }
    ability->Init(id, config->_config, GetAttributeSystem(), Ref(this));
}

Vec3 PlayerSkillMng::AttackPoint() const {
    return _heroSpawner->Hero()->GetTransform().GetPosition();
}

void PlayerSkillMng::Update() {
    if (!IsDependencyReady())
        return;
    // Shots and volleys start from this object, so it keeps up with the hero.
    GetTransform().SetPosition(AttackPoint());
    // Without a targetable enemy nothing is cast, so that cooldowns are not spent on an empty
    // field between waves.
    if (!Profile()->MasterData().IsAutoSkill.Value() || !Sides::HasTargetable(GlobalConfig::ENEMY_TAG))
        return;
    for (PlayerSkillHandle& slot : _allSkillSlot)
        slot.TryActiveAbility();
}

} // namespace fh
