#pragma once

#include <algorithm>
#include <vector>

namespace fh {

/// The enabled components that an engine system steps, in the order they were enabled. They may come and go while the
/// list is walked.
template <class T>
class ActiveList {
public:
    void Add(T& item) { _items.push_back(&item); }
    void Remove(T& item) { std::replace(_items.begin(), _items.end(), &item, static_cast<T*>(nullptr)); }
    void Clear() { _items.clear(); }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (T* item = _items[i])
                visit(*item);
        }
    }

    /// Closes the gaps that removals left. Not to be called during a walk.
    void Compact() { std::erase(_items, nullptr); }

private:
    std::vector<T*> _items;
};

} // namespace fh
