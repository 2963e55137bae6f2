#pragma once

#include "engine/Engine.h"
#include "game/progression/InventoryUIData.h"

namespace fh {

class Button;
class Image;
class Label;
class Slider;

/// Shows an item's cards against those that its next level takes. Either widget may be missing.
void ShowCardProgress(const IInventoryUIData& item, Ref<Label> text, Ref<Slider> bar);

/// The card of one item: its picture, texts, level and cards. Every widget is optional.
class GeneralInventory : public Component, public InventoryCardView {
public:
    static void Describe(Type<GeneralInventory>& type);

    /// Lets go of the item shown before. An override calls the base first.
    void BindData(Ref<IInventoryUIData> data) override;
    virtual void OnClick() {}

    void Start() override;

protected:
    /// Keeps a subscription until the next binding.
    void Follow(Subscription subscription) { _bindings.emplace_back(std::move(subscription)); }

    Ref<Label> _name;
    Ref<Label> _desc;
    Ref<Label> _lvlTxt;
    Ref<Label> _amountTxt;
    Ref<Label> _lvlProgressTxt;
    Ref<Image> _icon;
    Ref<Image> _rarityIcon;
    Ref<Slider> _levelProgess;
    Ref<Button> _clickBtn;
    Ref<IInventoryUIData> _uiData;

private:
    void ShowAmount(int amount) const;
    void ShowCards() const;

    std::vector<ScopedSubscription> _bindings;
};

} // namespace fh
