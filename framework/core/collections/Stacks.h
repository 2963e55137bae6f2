#pragma once

#include "engine/core/Type.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace fh {

/// A stack from which any element can be removed. It is walked from the bottom to the top.
template <class T>
class SlightlyBetterStack {
public:
    static constexpr bool IsSynchronized = false;

    static void Describe(Type<SlightlyBetterStack>& type) { type.Field("_list", &SlightlyBetterStack::_list); }

    void Push(T item) { _list.push_back(std::move(item)); }

    const T& Peek() const {
        if (_list.empty())
            throw std::logic_error("Stack empty.");
        return _list.back();
    }

    T Pop() {
        T top = Peek();
        _list.pop_back();
        return top;
    }

    /// The lowest equal element.
    void Remove(const T& item) {
        if (const auto found = std::find(_list.begin(), _list.end(), item); found != _list.end())
            _list.erase(found);
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("The index lies outside the stack.");
        _list.erase(_list.begin() + index);
    }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    int Count() const { return static_cast<int>(_list.size()); }
    /// Copies nothing.
    void CopyTo(std::span<T> /*array*/, int /*index*/) const {}

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
};

/// For a stack kept in a vector, top last. The elements that stay keep their order.
namespace StackExtensions {

template <class T>
void Remove(std::vector<T>& myStack, T elementsToRemove) {
    std::erase(myStack, elementsToRemove);
}

template <class T>
void Remove(std::vector<T>& myStack, const std::vector<T>& elementsToRemove) {
    for (const T& element : elementsToRemove)
        Remove(myStack, element);
}

} // namespace StackExtensions

/// A stack, top last, that is stored as one list, top first.
template <class T>
class SerializableStack : public std::vector<T> {
public:
    static void Describe(Type<SerializableStack>& type) { type.Field("_items", &SerializableStack::_items); }

    void OnBeforeSerialize() { _items.assign(this->rbegin(), this->rend()); }
    void OnAfterDeserialize() { this->assign(_items.rbegin(), _items.rend()); }

private:
    std::vector<T> _items;
};

} // namespace fh
