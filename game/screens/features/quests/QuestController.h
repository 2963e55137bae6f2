#pragma once

#include "engine/ui/RecyclingList.h"
#include "framework/core/ZORBehaviour.h"
#include "game/screens/features/quests/QuestUIData.h"

namespace fh {

/// Feeds quest rows to the recycling list among its children.
class QuestController : public ZORBehaviour, public IRecyclingListSource {
public:
    static void Describe(Type<QuestController>& type);

    /// Shows `rows` from the top.
    Task<> InitDataAsync(std::vector<QuestUIData> rows, Cell<bool> premium = Cell<bool>::None());
    /// Binds the rows in sight again, where they stand.
    void ResetData();
    void ForceReloadData();

    int GetNumberOfCells() override { return static_cast<int>(data.size()); }
    float GetCellViewSize(int /*index*/) override { return cellSize; }
    Ref<GameObject> GetCellView(RecyclingList& list, int index) override;

    std::vector<QuestUIData> data;

private:
    void ZORAwake() override;
    void ZORStart() override { ready = true; }

    void Bind(const GameObject& row, int index) const;

    Ref<RecyclingList> scroller;
    Ref<GameObject> cellViewPrefab;
    float cellSize = 180;
    bool initialized = false;
    Cell<bool> premiumActive = Cell<bool>::None();
    bool ready = false;
};

} // namespace fh
