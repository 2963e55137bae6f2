#pragma once

#include "engine/scene/GameObject.h"

#include <map>

namespace fh {

class RecyclingList;
class ScrollView;

/// Tells a `RecyclingList` what it shows.
class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;

    virtual int GetNumberOfCells() = 0;
    /// The height of a row.
    virtual float GetCellViewSize(int index) = 0;
    /// Takes a row from `list.GetCellView`, binds it to `index` and returns its object.
    virtual Ref<GameObject> GetCellView(RecyclingList& list, int index) = 0;
};

/// Fills the vertical `ScrollView` of its object with only the rows in sight, reusing those that leave it.
/// The view's content must have no layout group.
class RecyclingList : public Component {
public:
    static void Describe(Type<RecyclingList>& type);

    /// The rows are asked for by the end of the next active frame.
    void SetSource(Ref<IRecyclingListSource> source);
    /// Asks for the count, the sizes and the rows in sight again. Works while inactive too.
    void ReloadData(bool keepPosition = false);

    /// An idle row, or a new clone of `prototype`; active either way.
    Ref<GameObject> GetCellView(const GameObject& prototype);
    template <std::derived_from<Component> T>
    Ref<T> GetCellView(const T& prototype) {
        return GetCellView(prototype.GetObject())->template GetComponent<T>();
    }

    /// The rows in sight, by index.
    const std::map<int, Ref<GameObject>>& ActiveCells() const { return _shown; }

    void LateUpdate() override;

private:
    struct Row {
        float top;
        float height;
    };

    ScrollView& View() const;
    void ShowRowsInSight();
    void ShowRow(int index);
    void Recycle(Ref<GameObject> row);

    float _spacing = 0;
    /// Above the first row and below the last.
    float _padding = 0;
    Ref<IRecyclingListSource> _source;
    bool _reloadDue = false;
    std::vector<Row> _rows;
    std::map<int, Ref<GameObject>> _shown;
    std::vector<Ref<GameObject>> _idle;
};

} // namespace fh
