#pragma once

#include "engine/core/Cell.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/reflection/Member.h"

#include <algorithm>
#include <span>

namespace fh {

/// A cell whose elements can be written one at a time; each such write notifies. Copies are the same array.
/// Replacing the whole array notifies only when its elements differ.
template <class T>
class ReactiveArray : public Cell<std::vector<T>> {
public:
    using Cell<std::vector<T>>::Cell;

    T operator[](int index) const { return this->Value().at(static_cast<std::size_t>(index)); }

    void SetAt(int index, T item) const {
        Change([&](std::vector<T>& list) { list.at(static_cast<std::size_t>(index)) = std::move(item); });
    }

protected:
    template <class Edit>
    void Change(Edit edit) const {
        std::vector<T> list = this->Value();
        edit(list);
        this->SetAndNotify(std::move(list));
    }
};

/// A cell of a list that is itself a list. Every changing operation notifies, whether or not it changed anything.
template <class T>
class ReactiveList : public ReactiveArray<T> {
public:
    static constexpr bool IsReadOnly = false;

    using ReactiveArray<T>::ReactiveArray;

    int Count() const { return static_cast<int>(this->Value().size()); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    auto begin() const { return this->Value().begin(); }
    auto end() const { return this->Value().end(); }

    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void CopyTo(std::span<T> array, int index) const {
        RequireWithin(index, static_cast<int>(array.size()) - Count());
        std::copy(begin(), end(), array.begin() + index);
    }

    void Add(T item) const { Insert(Count(), std::move(item)); }
    void Clear() const { this->SetAndNotify({}); }

    void Insert(int index, T item) const {
        RequireWithin(index, Count());
        this->Change([&](std::vector<T>& list) { list.insert(list.begin() + index, std::move(item)); });
    }

    void RemoveAt(int index) const {
        RequireWithin(index, Count() - 1);
        this->Change([&](std::vector<T>& list) { list.erase(list.begin() + index); });
    }

    bool Remove(const T& item) const {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        else
            this->SetAndNotify(this->Value());
        return index >= 0;
    }

private:
    static void RequireWithin(int index, int last) {
        if (index < 0 || index > last)
            throw std::out_of_range("index");
    }
};

template <class T>
using IReactiveList = ReactiveList<T>;

/// The items of another list that pass a test. It follows that list until it is disposed or destroyed.
template <class T>
class ReactiveListFilter : public ReactiveList<T> {
public:
    ReactiveListFilter(IReactiveList<T> originalList, std::function<bool(const T&)> filter)
        : OriginalList(std::move(originalList)) {
        _originalListListener =
            OriginalList.Subscribe(nullptr, [self = ReactiveList<T>(*this), filter](std::vector<T> items) {
                std::erase_if(items, std::not_fn(filter));
                self.SetAndNotify(std::move(items));
            });
    }

    void Dispose() { _originalListListener.Dispose(); }

    IReactiveList<T> OriginalList;

private:
    ScopedSubscription _originalListListener;
};

/// A list whose one item is the value of a cell.
template <class T>
class ReactiveListSingleItem : public ReactiveList<T> {
public:
    explicit ReactiveListSingleItem(Cell<T> originalProperty) : OriginalProperty(std::move(originalProperty)) {
        _listener = OriginalProperty.Subscribe(
            nullptr, [self = ReactiveList<T>(*this)](const T& value) { self.SetAndNotify({value}); });
    }

    void Dispose() { _listener.Dispose(); }

    Cell<T> OriginalProperty;

private:
    ScopedSubscription _listener;
};

/// Compares and hashes arrays by their elements.
template <class T>
struct ArrayEqualityComparer {
    static bool Equals(const std::vector<T>* first, const std::vector<T>* second) {
        return first == second || (first && second && *first == *second);
    }

    static std::int32_t GetHashCode(const std::vector<T>& array) {
        std::uint32_t hash = 17;
        for (const T& element : array)
            hash = hash * 31 + static_cast<std::uint32_t>(std::hash<T>()(element));
        return static_cast<std::int32_t>(hash);
    }
};

/// One element of an array, seen as a cell. Its subscribers hear of every change to the array.
template <class T>
struct ArrayIndexReactiveProperty {
    T Value() const { return Array[Index]; }
    void Set(T value) const { Array.SetAt(Index, std::move(value)); }
    bool HasValue() const { return !Array.IsNone() && static_cast<std::size_t>(Index) < Array.Value().size(); }

    Subscription Subscribe(Owner owner, std::function<void(const T&)> observer) const {
        return Array.Subscribe(owner, [observer, index = static_cast<std::size_t>(Index)](const std::vector<T>& array) {
            observer(array.at(index));
        });
    }

    ReactiveArray<T> Array;
    int Index = 0;
};

/// A cell of pointers to a derived class, seen as one of pointers to its base.
template <class TBase, std::derived_from<TBase> TDerived>
struct CastedReactiveProperty {
    std::shared_ptr<TBase> Value() const { return Derived.Value(); }
    bool HasValue() const { return !Derived.IsNone(); }

    void Set(const std::shared_ptr<TBase>& value) const {
        const auto derived = std::dynamic_pointer_cast<TDerived>(value);
        if (value && !derived)
            throw InvalidCast("The value is no " + TypeInfo::NameOf(typeid(TDerived)) + ".");
        Derived.Set(derived);
    }

    Subscription Subscribe(Owner owner, std::function<void(const std::shared_ptr<TBase>&)> observer) const {
        return Derived.Subscribe(owner, std::move(observer));
    }

    Cell<std::shared_ptr<TDerived>> Derived;
};

/// A dictionary that tells when the value of a key it holds is replaced.
template <class TKey, class TValue>
class ReactiveDictionary {
public:
    const TValue* Find(const TKey& key) const { return _entries.Find(key); }

    void Set(const TKey& key, const TValue& value) {
        const bool replaces = _entries.Contains(key);
        const TValue old = std::exchange(_entries[key], value);
        if (replaces)
            replaced.Invoke(key, old, value);
    }

    /// The key, the old value and the new one.
    Signal<TKey, TValue, TValue> replaced;

private:
    OrderedMap<TKey, TValue> _entries;
};

/// One entry of a dictionary, seen as a cell. Its subscribers hear of replacements only.
template <class TKey, class TValue>
struct DictionaryValueReactiveProperty {
    TValue Value() const { return HasValue() ? *Dictionary->Find(Key) : TValue{}; }
    void Set(const TValue& value) const { Dictionary->Set(Key, value); }
    bool HasValue() const { return Dictionary->Find(Key) != nullptr; }

    Subscription Subscribe(Owner owner, std::function<void(const TValue&)> observer) const {
        return Dictionary->replaced.Add(owner,
                                        [observer, own = Key](const TKey& key, const TValue&, const TValue& value) {
                                            if (key == own)
                                                observer(value);
                                        });
    }

    std::shared_ptr<ReactiveDictionary<TKey, TValue>> Dictionary;
    TKey Key;
};

} // namespace fh
