/*
 * Declares the panel that trades watched advertisements for a dragon; the progress is kept in the
 * save, not in the panel.
 */
#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"

namespace fh {

class AdsService;
class Character3DShow;
class InventoryHelper;
class Label;
class PlayerProfile;
class TroopDetail;

/// The panel that offers a dragon, once, for a few advertisements.
class DragonAdsMng : public ZORBehaviour {
public:
    static void Describe(Type<DragonAdsMng>& type);

    Task<> LoadData();
    void ClickWatchAds();
    Task<> DoShowAds();
    Task<> ClaimItem();

private:
    void OnDependenciesReady() override;
    void ZOROnEnable() override;
    void ZOROnDisable() override;
    void Validate(ContentCheck& check) const override;

    // The saved cell itself, so adding to it changes the player's progress.
    const Cell<int>& AdsWatched() const;

    Ref<InventoryHelper> _invenHelper;
    Ref<PlayerProfile> _userData;
    Ref<AdsService> _adsService;
    Ref<Character3DShow> _charShow;
    Ref<TroopDetail> _dragonDetail;
    std::string _itemId;
    GameItemType _itemType = GameItemType::Dragon;
    Ref<Label> _textAds;
    // Must be at least 1, because a click does nothing once the count has reached it.
    int _requireViewAds = 3;
    // Shared by LoadData, which takes a token from it, and ZOROnDisable, which cancels it.
    CancellationSource _loading;
};

} // namespace fh
