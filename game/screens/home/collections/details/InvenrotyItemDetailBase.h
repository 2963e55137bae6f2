#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/progression/InventoryUIData.h"

namespace fh {

class Button;
class Image;
class InventoryHelper;
class Label;
class Slider;

/// The page of one item: its picture, name, level and cards, and the button that spends the cards.
class InvenrotyItemDetailBase : public ZORBehaviour {
public:
    static void Describe(Type<InvenrotyItemDetailBase>& type);

    virtual void OnLevelChanged(int lvl);
    virtual void OnProgressChanged(int value);
    /// Waits for the page's dependencies, and so for its first activation.
    virtual Task<> BindData(Ref<IInventoryUIData> data);
    virtual void EnhanceLevel();

protected:
    void OnDependenciesReady() override;

    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _levelTxt;
    Ref<Label> _levelProgressTxt;
    Ref<Slider> _lvlSlider;
    Ref<Button> _enhanceLvlBtn;
    Ref<GameObject> _lockIcon;
    Ref<InventoryHelper> _invenHelper;
    Ref<IInventoryUIData> _data;
    bool _ready = false;

private:
    bool HasCardsForLevel() const;
    void ShowCards() const;

    ScopedSubscription LevelDispos;
    ScopedSubscription CardDispos;
    ScopedSubscription CardRequireDispos;
};

} // namespace fh
