#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace fh {

/// A small map that keeps insertion order. Replacing a value keeps its place, and values never move in memory.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws `std::out_of_range` for a key that is absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Adds a default value for a key that is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    /// Adds a default value for a key that the caller knows to be absent, without looking for it.
    Value& AddAbsent(const Key& key) { return _entries.emplace_back(key, Value{}).second; }

    bool Remove(const Key& key) {
        return _entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::list<Entry> _entries;
};

} // namespace fh
