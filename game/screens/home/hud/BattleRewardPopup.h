#pragma once

#include "game/battle/session/BattleHud.h"

namespace fh {

class BattleDataMng;
class Button;
class HomeManager;
class InventoryHelper;
class Label;

/// Lists a side mode's reward, and leads back to where the mode is entered.
class BattleRewardPopup : public UIModal {
public:
    static void Describe(Type<BattleRewardPopup>& type);
    static void OpenMenu(std::shared_ptr<RewardUIData> data);

    Task<> PopulateDataAsync(ScreenData data) override;
    Task<Ref<UIModal>> CloseAsync() override;

private:
    void OnDependenciesReady() override;

    void AddEntry(CurrencyType currency, std::uint64_t amount) const;
    void OnCloseClicked();
    static bool IsWorldScreenOpen();

    Ref<GameObject> _rewardItemPref;
    Ref<Transform> _rewardRoot;
    Ref<Label> _textDesc;
    Ref<Button> _close;
    Ref<InventoryHelper> _invenHelper;
    Ref<BattleDataMng> _battleData;
    Ref<HomeManager> _homeUI;

    bool _ready = false;
    std::shared_ptr<RewardUIData> _data;
};

} // namespace fh
