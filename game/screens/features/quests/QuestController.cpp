/*
 * Acts as the source of a recycling list, which asks for cells by index and gets them bound to the
 * quest at that index. InitDataAsync waits for ZORStart, connects the list on its first run and
 * reloads it, while ResetData only binds the active cells again.
 */
#include "game/screens/features/quests/QuestController.h"

#include "engine/core/Math.h"

namespace fh {
namespace {

const RegisterType<QuestController, ZORBehaviour> kQuestController("QuestController");

} // namespace

void QuestController::Describe(Type<QuestController>& type) {
    type.Field("cellViewPrefab", &QuestController::cellViewPrefab);
    type.Field("cellSize", &QuestController::cellSize);
}

void QuestController::ZORAwake() {
    scroller = GetComponentInChildren<RecyclingList>(true);
}

Task<> QuestController::InitDataAsync(std::vector<QuestUIData> rows, Cell<bool> premium) {
    co_await WaitUntil([this] { return ready; });
    data = std::move(rows);
    premiumActive = premium;
    if (!initialized)
        scroller->SetSource(this);
    initialized = true;
    ForceReloadData();
}

void QuestController::ResetData() {
    for (const auto& [index, row] : scroller->ActiveCells())
        Bind(*row, index);
}

void QuestController::ForceReloadData() {
    scroller->ReloadData();
}

Ref<GameObject> QuestController::GetCellView(RecyclingList& list, int index) {
    // The cell may have served another index before, so its name and quest are set each time.
    const Ref<GameObject> row = list.GetCellView(*cellViewPrefab);
    row->SetName("Quest " + std::to_string(index));
    Bind(*row, index);
    return row;
}

// A premium cell of None picks the overload without one. An index past the end throws, so `data`
// must not become shorter than the active cells before ResetData.
void QuestController::Bind(const GameObject& row, int index) const {
    const Ref<IQuestItemSetData> item = row.GetComponent<IQuestItemSetData>();
    if (premiumActive.IsNone())
        item->SetData(data.at(AsIndex(index)));
    else
        item->SetData(data.at(AsIndex(index)), premiumActive);
}

} // namespace fh
