#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace fh {

/// A small map that is walked in slot order. A new key takes the most recently freed slot, or else a new last one.
template <class Key, class Value>
class SlotTable {
public:
    using Slot = std::optional<std::pair<Key, Value>>;

    const Value* Find(const Key& key) const {
        const std::size_t index = IndexOf(key);
        return index < _slots.size() ? &_slots[index]->second : nullptr;
    }

    void Set(const Key& key, Value value) {
        std::size_t index = IndexOf(key);
        if (index == _slots.size() && !_free.empty()) {
            index = _free.back();
            _free.pop_back();
        }
        if (index == _slots.size())
            _slots.emplace_back();
        _slots[index].emplace(key, std::move(value));
    }

    void Remove(const Key& key) {
        const std::size_t index = IndexOf(key);
        if (index == _slots.size())
            return;
        _slots[index].reset();
        _free.push_back(index);
    }

    /// The value in the first occupied slot, or null.
    const Value* First() const {
        for (const Slot& slot : _slots) {
            if (slot)
                return &slot->second;
        }
        return nullptr;
    }

    /// `visit` must not add keys.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Slot& slot : _slots) {
            if (slot)
                visit(slot->second);
        }
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : _slots) {
            if (slot)
                visit(slot->second);
        }
    }

private:
    std::size_t IndexOf(const Key& key) const {
        std::size_t index = 0;
        while (index < _slots.size() && !(_slots[index] && _slots[index]->first == key))
            ++index;
        return index;
    }

    std::vector<Slot> _slots;
    std::vector<std::size_t> _free;
};

} // namespace fh
