/*
 * Shows one attribute bonus as a line of text with star images, in a lit or a greyed look.
 * Requests can come before Start has found the children, so each one stores its value first, waits
 * for the ready flag and then draws from the stored field. Two free functions spread a list of
 * bonuses and a count over a row of such cells.
 */
#include "game/screens/home/collections/stars/StarBonusUI.h"

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/GlobalConfig.h"

namespace fh {
namespace {

const RegisterType<StarBonusUI, Component> kStarBonusUI("StarBonusUI");

} // namespace

void StarBonusUI::Describe(Type<StarBonusUI>& type) {
    type.Field("_isUnlocked", &StarBonusUI::_isUnlocked);
    type.Field("_activeTextColor", &StarBonusUI::_activeTextColor);
    type.Field("_deactiveTextColor", &StarBonusUI::_deactiveTextColor);
    type.Field("_activeStarIcon", &StarBonusUI::_activeStarIcon);
    type.Field("_deactiveStarIcon", &StarBonusUI::_deactiveStarIcon);
}

void StarBonusUI::Start() {
    _attributeTxt = GetTransform().Find("Text")->GetComponent<Label>();
    _starRoot = GetTransform().Find("StarRoot");
    _ready = true;
}

Task<> StarBonusUI::BindData(EntityAttributeType att, float value) {
    _text = fmt::format("{}: +{}%", GlobalConfig::FromAttributeTypeToName(att), Text::FromFloat(value));
    co_await WaitUntil([this] { return _ready; });
    _attributeTxt->SetText(_text);
}

Task<> StarBonusUI::SetActive(bool active) {
    _lit = active;
    co_await WaitUntil([this] { return _ready; });
    // Reading `_lit` and not the parameter makes waiting calls agree: after true and then false
    // before the start, both draw grey.
    _attributeTxt->SetColor(_lit ? _activeTextColor : _deactiveTextColor);
    for (const Ref<Image>& mark : _starRoot->GetComponentsInChildren<Image>(true))
        mark->SetSprite(_lit ? _activeStarIcon : _deactiveStarIcon);
}

void BindStarBonuses(const std::vector<Ref<StarBonusUI>>& cells, const std::vector<AttributeLayer>& bonuses) {
    for (std::size_t i = 0; i < std::min(cells.size(), bonuses.size()); ++i)
        cells[i]->BindData(bonuses[i]._type, bonuses[i]._value);
}

void LightStarBonuses(const std::vector<Ref<StarBonusUI>>& cells, int count) {
    // With a count of 2 the tests see 2, 1 and 0, so two cells light. A count of zero or below
    // lights none.
    for (const Ref<StarBonusUI>& cell : cells)
        cell->SetActive(count-- > 0);
}

} // namespace fh
