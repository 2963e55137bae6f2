#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameItemType.h"
#include "game/data/Rarity.h"

namespace fh {

class AudioMng;
class Button;
class GeneralInventoryUIData;
class InventoryHelper;
class PlayerProfile;
class SummonData;

/// What one summon gave.
struct SummonedUIData : IScreenData {
    /// Rolls and grants the cards at once, then gathers their records.
    static Task<std::shared_ptr<SummonedUIData>> Summon(Ref<SummonData> summoner, Ref<InventoryHelper> inventory,
                                                        int number, GameItemType type);

    /// One record for each distinct item, and how many cards of it came.
    std::vector<Ref<GeneralInventoryUIData>> _data;
    std::vector<int> _numOfCard;
    std::vector<std::string> _newItemList;
    GameItemType _type{};
};

/// Switches on more of a card's light and sound the rarer it is.
class RarityFlourish : public Component {
public:
    static void Describe(Type<RarityFlourish>& type);

    void Show(Rarity rarity) const;

private:
    /// Each is active from its rarity up.
    OrderedMap<Rarity, Ref<GameObject>> _effects;
};

/// Uncovers the cards of a summon one by one, then offers another summon of the same kind.
class SummonedPopupUIModal : public UIModal {
public:
    static constexpr int kSmallSummon = 5;
    static constexpr int kLargeSummon = 15;

    static void Describe(Type<SummonedPopupUIModal>& type);
    static Task<> OpenMenu(std::shared_ptr<SummonedUIData> data);

    Task<> PopulateDataAsync(ScreenData data) override;
    Task<> OnHide() override;
    /// Ends any reveal that is still running.
    void LoadData(std::shared_ptr<SummonedUIData> data);
    Task<> ShowResults(int count);
    Task<> Resummon(int number);

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    void OfferSummon(Ref<Button> button, CurrencyType currency, int price, int number);
    void ShowButtons(bool shown) const;
    std::vector<Ref<GeneralInventoryUIData>> ShuffledCards() const;

    Ref<Transform> _contentRoot;
    Ref<Button> _x5;
    Ref<Button> _x15;
    Ref<Button> _runeSummonBtn;
    Ref<SummonData> _summoner;
    int _costx5 = 0;
    int _costx15 = 0;
    Ref<InventoryHelper> _invenHelper;
    Ref<PlayerProfile> _userProfile;
    Ref<AudioMng> _audio;
    std::shared_ptr<SummonedUIData> _data;
    float _shakePower = 1;
    int _totalNewItem = 0;
    /// For each card on show, whether it is of an item the player did not own.
    std::vector<bool> _newItemValue;
    CancellationSource _reveal;
};

} // namespace fh
