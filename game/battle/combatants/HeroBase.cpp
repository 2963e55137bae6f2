#include "game/battle/combatants/HeroBase.h"

#include "engine/assets/ContentCheck.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"

namespace fh {
namespace {

const RegisterType<HeroBase, CharacterBase> kHeroBase("HeroBase");

constexpr float kMeleeRange = 1.7f;
constexpr float kShootingRange = 3.5f;

std::optional<float> RangeOf(HeroClassType heroClass) {
    switch (heroClass) {
    case HeroClassType::Class_Sword:
    case HeroClassType::Class_TH_Sword:
        return kMeleeRange;
    case HeroClassType::Class_Archer:
    case HeroClassType::Class_Mage:
        return kShootingRange;
    }
    return std::nullopt;
}

} // namespace

void HeroBase::Describe(Type<HeroBase>& type) {
    type.Field("SkillMapClass", &HeroBase::SkillMapClass);
}

void HeroBase::Validate(ContentCheck& check) const {
    check.Require(SkillMapClass.size() == EnumTableOf<HeroClassType>().Entries().size(),
                  "the hero needs one ability for each class");
}

Task<> HeroBase::Init(EntityAttribute initAttribute, std::string abilityID,
                      std::optional<EntityAttribute> bonusAttribute) {
    co_await CharacterBase::Init(initAttribute, std::move(abilityID), bonusAttribute);
    InitClassAbility();
}

void HeroBase::InitClassAbility() {
    _abilitiyForClass.clear();
    for (const std::string& id : SkillMapClass)
        _abilitiyForClass.push_back(TryInitAbility(FindSkillData(id), id, false));
    _classDispos = Profile()->MasterData()._heroData._classSelected.Subscribe(
        this, [this](HeroClassType heroClass) { OnClassChanged(heroClass); });
}

void HeroBase::OnClassChanged(HeroClassType heroClass) {
    _selectedAbilityClass = _abilitiyForClass.at(static_cast<std::size_t>(heroClass));
    if (const auto range = RangeOf(heroClass))
        GetAttributeSystem()->ATKRANGE().Set(*range);
    InitMovement();
}

bool HeroBase::HasAbilityReady() const {
    return _selectedAbilityClass && _selectedAbilityClass->ACTIVE();
}

void HeroBase::ActiveAbility(CharacterBase& target) {
    Fire(_selectedAbilityClass, target, RandomAttackCount());
}

void HeroBase::SetUpInvenData(Ref<IInventoryUIData>, bool) {
    _finalAttributeDispos = PlayerAttributes()->OnMainHeroFinalAttributeChanged.Subscribe(
        this, [this](bool) { TakeAttributes(PlayerAttributes()->MainHeroFinalAttributes(), false); });
}

void HeroBase::ApplyFinalAttribute(bool overideHP) {
    TakeAttributes(PlayerAttributes()->MainHeroAttributes(), overideHP);
}

void HeroBase::TakeAttributes(EntityAttribute& shared, bool overideHP) {
    if (const auto range = RangeOf(Profile()->MasterData()._heroData._classSelected.Value()))
        shared._atkRange = *range;
    GetAttributeSystem()->UpdataAttribute(shared, overideHP);
    InitMovement();
}

} // namespace fh
