#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/HeroTypes.h"
#include "game/persistence/SlotData.h"

namespace fh {

class Image;
class PlayerProfile;
class Toggle;

/// The toggle of one class, which can be chosen while its weapon is equipped. It needs the children "Icon" and "bg".
class HeroClassSelectUI : public ZORBehaviour {
public:
    static void Describe(Type<HeroClassSelectUI>& type);

    /// Answers the toggle going off too: in a group the new one's report follows, and has the last word.
    void OnSelected(bool isOn);
    Task<> CheckUI();

private:
    void OnDependenciesReady() override;

    const Cell<HeroClassType>& Selected() const;

    Ref<PlayerProfile> _userData;
    HeroClassType _class{};
    Ref<Image> _icon;
    Ref<Image> _bg;
    Ref<Toggle> _uiSelecter;
    SlotData _itemSlot;
};

} // namespace fh
