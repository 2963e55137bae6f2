#pragma once

#include "game/battle/abilities/AbilityBase.h"

namespace fh {

/// Places meteorites, fighters, magic objects or copies of its owner, or hastens the player's skills.
class SummonAbilityLogic : public AbilityBase {
public:
    /// Cuts what is left of every equipped skill's cooldown by a percentage.
    struct SKillCoolDownEvent {
        float _percen = 0;
    };

    void Init(std::string id, std::shared_ptr<SkillData> data, Ref<AttributeSystem> owerData, Ref<IGameEntity> maker,
              Executed cb = {}) override;
    Task<> ExecuteAbility(Targets targets, Ref<IGameEntity> maker) override;

private:
    const SummonConfig& Config() const { return Data()._config._summonConfig; }
    Task<> LoadTemplate();
    void DropMeteorite(Ref<IGameEntity> maker);
    Task<> SummonFighter();
    void PlaceMagic(const Targets& targets, Ref<IGameEntity> maker);
    Task<> CopyOwner();

    Ref<GameObject> _pref;
    Task<> _loading;
    std::string enemyTag;
};

} // namespace fh
