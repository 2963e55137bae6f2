/*
 * Fills a fixed set of rows with bonus names and percentages, and formats such percentages for
 * other pages. BindData decides which rows are visible, while SetNoteValue and SetColorText
 * address a single row by its index through RowAt.
 */
#include "game/screens/home/collections/details/OwnedBonusUI.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/battle/GlobalConfig.h"

namespace fh {
namespace {

const RegisterType<OwnedBonusUI, Component> kOwnedBonusUI("OwnedBonusUI");

} // namespace

std::string PercentText(float percent) {
    // 20.400002 times 100 rounds to 2040, which divided by 100 gives 20.4.
    constexpr double kHundredths = 100;
    return Text::FromFloat(static_cast<float>(std::round(percent * kHundredths) / kHundredths));
}

void OwnedBonusUISetup::Describe(Type<OwnedBonusUISetup>& type) {
    type.Field("_name", &OwnedBonusUISetup::_name);
    type.Field("_value", &OwnedBonusUISetup::_value);
    type.Field("_note", &OwnedBonusUISetup::_note);
    type.Field("_root", &OwnedBonusUISetup::_root);
}

void OwnedBonusUI::Describe(Type<OwnedBonusUI>& type) {
    type.Field("_ui", &OwnedBonusUI::_ui);
}

void OwnedBonusUI::BindData(const std::vector<AttributeLayer>& list) const {
    for (std::size_t i = 0; i < _ui.size(); ++i) {
        const OwnedBonusUISetup& row = _ui[i];
        // With 4 rows and 2 bonuses the last two rows are hidden; bonuses beyond the number of
        // rows are not shown.
        row._root->SetActive(i < list.size());
        if (i >= list.size())
            continue;
        row._name->SetText(GlobalConfig::FromAttributeTypeToName(list[i]._type));
        row._value->SetText(fmt::format("+{}%", PercentText(list[i]._value)));
    }
}

void OwnedBonusUI::SetNoteValue(const std::string& value, int index, Color textColor, bool isOverideColor) const {
    const OwnedBonusUISetup* row = RowAt(index);
    if (!row || !row->_note)
        return;
    row->_note->SetText(value);
    // Without the flag the label keeps its colour, and textColor is ignored.
    if (isOverideColor)
        row->_note->SetColor(textColor);
}

void OwnedBonusUI::SetColorText(int index, Color c) const {
    const OwnedBonusUISetup* row = RowAt(index);
    if (!row)
        return;
    for (const Ref<Label>& label : {row->_value, row->_name, row->_note}) {
        if (label)
            label->SetColor(c);
    }
}

const OwnedBonusUISetup* OwnedBonusUI::RowAt(int index) const {
    // An index of -1 turns into a huge unsigned value, so the single comparison below rejects
    // negative and too large indices alike.
    const auto position = static_cast<std::size_t>(index);
    return position < _ui.size() ? &_ui[position] : nullptr;
}

} // namespace fh
