#pragma once

#include "engine/core/Cell.h"
#include "game/data/GameItemType.h"
#include "game/data/Rarity.h"

#include <string>

namespace fh {

class Sprite;

/// One item as screens and fighters see it: its catalogue entry joined with the player's own progress cells.
class IInventoryUIData : public Object {
public:
    virtual const std::string& ID() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const Cell<int>& Amount() const = 0;
    /// The count to show in place of `Amount`; negative for none.
    virtual int FixedAmount() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
    virtual Ref<Sprite> RarityIcon() const = 0;
    virtual fh::Rarity Rarity() const = 0;
    /// 0 until the item is owned.
    virtual const Cell<int>& Level() const = 0;
    /// A skill has no such cell.
    virtual const Cell<int>& Star() const = 0;
    /// The cards collected towards the next level.
    virtual const Cell<int>& LevelProgress() const = 0;
    virtual const Cell<int>& LevelUpRequirement() const = 0;
    virtual GameItemType ItemType() const = 0;
    virtual int MaxLevel() const = 0;
};

/// The record behind `IInventoryUIData`. The inventory makes and owns one for each item, shared by all who show it.
class GeneralInventoryUIData : public IInventoryUIData {
public:
    const std::string& ID() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _desc; }
    const Cell<int>& Amount() const override { return _amount; }
    int FixedAmount() const override { return _fixedAmount; }
    Ref<Sprite> Icon() const override { return _icon; }
    Ref<Sprite> RarityIcon() const override { return _rarityIcon; }
    fh::Rarity Rarity() const override { return _rarity; }
    const Cell<int>& Level() const override { return _lvl; }
    const Cell<int>& Star() const override { return _star; }
    const Cell<int>& LevelProgress() const override { return _lvlProgress; }
    const Cell<int>& LevelUpRequirement() const override { return _lvlUpRequire; }
    GameItemType ItemType() const override { return _itemType; }
    int MaxLevel() const override { return _maxLvl; }

    int _fixedAmount = 0;
    Ref<Sprite> _icon;
    Ref<Sprite> _rarityIcon;
    Cell<int> _amount = Cell<int>::None();
    Cell<int> _lvl = Cell<int>::None();
    Cell<int> _lvlProgress = Cell<int>::None();
    Cell<int> _lvlUpRequire = Cell<int>::None();
    Cell<int> _star = Cell<int>::None();
    fh::Rarity _rarity{};
    int _maxLvl = 0;
    std::string _id;
    std::string _name;
    std::string _desc;
    GameItemType _itemType{};
};

/// The record of an item that can sit in a slot: every kind but troops.
class GeneralEquipableUIData : public GeneralInventoryUIData {
public:
    Cell<bool> IsEquiped;
};

/// Anything that shows one item's card. The screens provide it.
class InventoryCardView {
public:
    virtual void BindData(Ref<IInventoryUIData> data) = 0;

protected:
    ~InventoryCardView() = default;
};

} // namespace fh
