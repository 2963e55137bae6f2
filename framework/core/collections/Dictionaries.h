#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

#include <any>
#include <cstdint>

namespace fh {

/// A dictionary that is stored as two parallel lists. Its owner calls the two steps around storing and loading.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    static void Describe(Type<SerializableDictionary>& type) {
        type.Field("keys", &SerializableDictionary::keys);
        type.Field("values", &SerializableDictionary::values);
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->Clear();
        for (std::size_t index = 0; index < keys.size() && index < values.size(); ++index)
            (*this)[keys[index]] = values[index];
    }

private:
    std::vector<TKey> keys;
    std::vector<TValue> values;
};

/// A live, read-only view of a dictionary that shows its values as a more general type.
template <class TKey, class TValue, std::constructible_from<TValue> TReadOnlyValue>
class ReadOnlyDictionaryWrapper {
public:
    explicit ReadOnlyDictionaryWrapper(std::shared_ptr<const OrderedMap<TKey, TValue>> dictionary)
        : _dictionary(std::move(dictionary)) {
        if (!_dictionary)
            throw std::invalid_argument("dictionary");
    }

    bool ContainsKey(const TKey& key) const { return _dictionary->Contains(key); }
    TReadOnlyValue operator[](const TKey& key) const { return _dictionary->At(key); }
    int Count() const { return _dictionary->Count(); }

    bool TryGetValue(const TKey& key, TReadOnlyValue& value) const {
        const TValue* found = _dictionary->Find(key);
        value = found ? TReadOnlyValue(*found) : TReadOnlyValue{};
        return found != nullptr;
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : *_dictionary)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<TReadOnlyValue> Values() const {
        std::vector<TReadOnlyValue> values;
        for (const auto& entry : *_dictionary)
            values.emplace_back(entry.second);
        return values;
    }

    std::vector<std::pair<TKey, TReadOnlyValue>> Pairs() const { return {_dictionary->begin(), _dictionary->end()}; }

private:
    std::shared_ptr<const OrderedMap<TKey, TValue>> _dictionary;
};

/// Values of any type by number. Reading a key that is absent throws `std::out_of_range`.
class GenericDictionary {
public:
    void Add(std::int64_t key, std::any value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        dict[key] = std::move(value);
    }

    /// Null when the value is of another type.
    template <class T>
    const T* GetValue(std::int64_t key) const {
        return std::any_cast<T>(&Get(key));
    }

    const std::any& Get(std::int64_t key) const { return dict.At(key); }
    bool ContainsKey(std::int64_t key) const { return dict.Contains(key); }

private:
    OrderedMap<std::int64_t, std::any> dict;
};

template <class K, class V>
using ZORDictionary = OrderedMap<K, V>;

} // namespace fh
