#pragma once

#include "engine/Engine.h"
#include "game/data/EntityAttribute.h"

namespace fh {

class Label;

/// A percentage to two decimals at most, without the noise that adding up floats leaves ("20.400002").
std::string PercentText(float percent);

/// One row of a list of bonuses.
struct OwnedBonusUISetup {
    static void Describe(Type<OwnedBonusUISetup>& type);

    Ref<Label> _name;
    Ref<Label> _value;
    Ref<Label> _note;
    Ref<Transform> _root;
};

/// Lists bonuses by name and percentage, and hides the rows it does not need.
class OwnedBonusUI : public Component {
public:
    static void Describe(Type<OwnedBonusUI>& type);

    void BindData(const std::vector<AttributeLayer>& list) const;
    // These do nothing for a row that does not exist.
    void SetNoteValue(const std::string& value, int index, Color textColor = {}, bool isOverideColor = false) const;
    void SetColorText(int index, Color c) const;

private:
    const OwnedBonusUISetup* RowAt(int index) const;

    std::vector<OwnedBonusUISetup> _ui;
};

} // namespace fh
