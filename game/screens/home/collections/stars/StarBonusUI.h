#pragma once

#include "engine/Engine.h"
#include "game/data/EntityAttribute.h"

namespace fh {

class Label;
class Sprite;

/// One bonus that a star brings, greyed until that star is reached. It needs the children "Text" and "StarRoot".
class StarBonusUI : public Component {
public:
    static void Describe(Type<StarBonusUI>& type);

    Task<> BindData(EntityAttributeType att, float value);
    /// Sets the look, not whether the object is shown.
    Task<> SetActive(bool active);

    void Start() override;

private:
    bool _isUnlocked = false;
    Color _activeTextColor;
    Color _deactiveTextColor;
    Ref<Sprite> _activeStarIcon;
    Ref<Sprite> _deactiveStarIcon;
    Ref<Label> _attributeTxt;
    Ref<Transform> _starRoot;
    bool _ready = false;
    /// The latest requests, which are the ones that count when several waited for the start.
    std::string _text;
    bool _lit = false;
};

/// Shows one bonus in each cell, as far as both go.
void BindStarBonuses(const std::vector<Ref<StarBonusUI>>& cells, const std::vector<AttributeLayer>& bonuses);
/// Lights the first `count` cells and greys the rest.
void LightStarBonuses(const std::vector<Ref<StarBonusUI>>& cells, int count);

} // namespace fh
