/*
 * Helpers that work on the caller's vector, many of them in place. Contains is the membership test
 * behind the number and text forms of ElementEquals, AddIfNotExist and Clear; it searches
 * linearly, so its cost grows with the product of both lengths. TakeRandom does the drawing for
 * both forms of Random, which start from the shared generator, while Shuffle keeps a generator of
 * its own in Rng.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

/// Comparing, picking, searching and reshaping lists. An index out of range throws `std::out_of_range`.
namespace fh::ListExtensions {

enum class ListResizeStrategy : std::uint8_t { FromLastItems, FromFirstItems };

// True when each of `items` occurs somewhere in `list`. Repeats are not counted, so {1} contains
// {1, 1}, and an empty `items` is contained in any list.
template <class T>
bool Contains(const std::vector<T>& list, const std::vector<T>& items) {
    return std::all_of(items.begin(), items.end(),
                       [&](const T& item) { return std::find(list.begin(), list.end(), item) != list.end(); });
}

/// Position by position; the outcome is logged.
template <class Sequence, class Comparer = std::equal_to<>>
bool ElementEquals(const Sequence& list, const Sequence& otherList, Comparer comparer = {}) {
    // Lists of different length return here, before anything is logged. It also keeps `other` from
    // running past its end below.
    if (std::size(list) != std::size(otherList))
        return false;
    std::string report;
    int index = 0;
    for (auto own = list.begin(), other = otherList.begin(); own != list.end(); ++own, ++other, ++index) {
        // The loop goes on after a mismatch so that the report names each differing position.
        if (!comparer(*own, *other))
            report += fmt::format("Element {}th not equal: {} vs {}\n", index, *own, *other);
    }
    if (report.empty())
        Log::Debug("Two list are identical");
    else
        Log::Debug("Two list are not equal:\n{}", report);
    return report.empty();
}

// Lists of numbers and of texts are compared by membership alone.
inline bool ElementEquals(const std::vector<int>& list, const std::vector<int>& otherList) {
    return list.size() == otherList.size() && Contains(otherList, list);
}

inline bool ElementEquals(const std::vector<std::string>& list, const std::vector<std::string>& otherList) {
    return list.size() == otherList.size() && Contains(otherList, list);
}

/// "[1,2,3]".
template <class Sequence, class Property = std::identity>
std::string ToString2(const Sequence& list, char delim = ',', Property property = {}) {
    std::vector<std::string> texts;
    for (const auto& element : list)
        texts.push_back(fmt::format("{}", property(element)));
    return fmt::format("[{}]", fmt::join(texts, std::string(1, delim)));
}

// Clears the same vector it was given, so other holders of the pointer see it emptied too. Null
// yields a new empty list, so the result is never null.
template <class T>
std::shared_ptr<std::vector<T>> TryClear(std::shared_ptr<std::vector<T>> list) {
    if (!list)
        return std::make_shared<std::vector<T>>();
    list->clear();
    return list;
}

template <class T>
void AddIfNotExist(std::vector<T>& list, const T& item) {
    if (!Contains(list, {item}))
        list.push_back(item);
}

template <class T>
void RemoveIfExist(std::vector<T>& list, const T& item) {
    // Removes the first equal element only; later duplicates stay.
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}

/// After the elements with an equal key; in descending order, before them when they are the first.
template <class T, std::invocable<const T&> Key>
void AddSorted(std::vector<T>& list, const T& item, Key comparer, bool ascendingOrDescending = true) {
    const auto key = comparer(item);
    // True when the new item belongs strictly before `element`.
    const auto goesBefore = [&](const T& element) {
        return ascendingOrDescending ? key < comparer(element) : comparer(element) < key;
    };
    const auto placeIn = [&] {
        if (list.empty() || (ascendingOrDescending ? goesBefore(list.front()) : !(key < comparer(list.front()))))
            return list.begin();
        // Finds the neighbours between which the item fits. Adding 3 to {1, 3, 3, 5} in ascending
        // order stops at the pair (3, 5), and `pair + 1` inserts before the 5.
        const auto pair = std::adjacent_find(list.begin(), list.end(),
                                             [&](const T& a, const T& b) { return !goesBefore(a) && goesBefore(b); });
        if (pair != list.end())
            return pair + 1;
        return goesBefore(list.back()) ? list.end() - 1 : list.end();
    };
    list.insert(placeIn(), item);
}

inline void AddSorted(std::vector<int>& list, int item, bool ascendingOrDescending = true) {
    AddSorted(
        list, item, [](int value) { return value; }, ascendingOrDescending);
}

template <class T>
T TakeRandom(std::vector<T>& list, fh::Random& generator, bool remove) {
    const int index = generator.Range(0, static_cast<int>(list.size()));
    // Copied before the erase below destroys the element.
    T element = list.at(static_cast<std::size_t>(index));
    if (remove)
        list.erase(list.begin() + index);
    return element;
}

/// The default value for an empty list.
template <class T>
T Random(std::vector<T>& list, bool remove = false) {
    return list.empty() ? T{} : TakeRandom(list, fh::Random::Shared(), remove);
}

/// With `distinct`, the picks are taken out of `list`.
template <class T>
std::vector<T> Random(std::vector<T>& list, int number, bool distinct = false) {
    // A local generator, seeded by one draw from the shared one, makes all the picks.
    fh::Random generator(fh::Random::Shared().Next());
    std::vector<T> picks;
    while (std::ssize(picks) < number)
        picks.push_back(TakeRandom(list, generator, distinct));
    return picks;
}

/// The generator of `Shuffle`.
inline fh::Random& Rng() {
    // Seeded once, at the first call, from the milliseconds within the current second; later calls
    // continue the same sequence.
    static fh::Random generator(static_cast<std::uint64_t>(WallClock::Now().TimeOfDay().milliseconds % 1000));
    return generator;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    // Each round swaps a random element of the first `count` into the last of those places, which
    // is then final. This relies on Range leaving out its upper bound.
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::iter_swap(list.begin() + Rng().Range(0, count), list.begin() + count - 1);
}

/// Of the first `count` elements, or of all for -1. It wraps at 32 bits.
inline int Sum(const std::vector<int>& list, int count = -1) {
    // Unsigned, because signed overflow is undefined: 2147483647 plus 1 comes back as -2147483648.
    std::uint32_t sum = 0;
    // A `count` beyond the length throws in `at`; a negative one other than -1 gives 0.
    for (int index = 0; index < (count == -1 ? std::ssize(list) : count); ++index)
        sum += static_cast<std::uint32_t>(list.at(static_cast<std::size_t>(index)));
    return static_cast<int>(sum);
}

/// `action` may remove the element it is given.
template <class T, class Action>
void ForEachReverse(const std::vector<T>& list, Action action) {
    for (std::size_t index = list.size(); index-- > 0;)
        action(T(list.at(index)));
}

/// The first of the smallest elements, or -1 for an empty list.
template <class T, class Key = std::identity>
int MinIndex(const std::vector<T>& list, T& minValue, Key action = {}) {
    const auto least =
        std::min_element(list.begin(), list.end(), [&](const T& a, const T& b) { return action(a) < action(b); });
    minValue = least == list.end() ? T{} : *least;
    return least == list.end() ? -1 : static_cast<int>(least - list.begin());
}

template <class T>
int MinIndex(const std::vector<T>& list) {
    T minValue{};
    return MinIndex(list, minValue);
}

/// Grows the list with default values as far as needed.
template <class T>
void ForceUpdate(std::vector<T>& list, int index, T item) {
    if (index < 0)
        return;
    const auto place = static_cast<std::size_t>(index);
    // The maximum keeps a longer list from being cut. Writing 9 at index 4 of {1, 2} gives {1, 2,
    // 0, 0, 9}.
    list.resize(std::max(list.size(), place + 1));
    list[place] = std::move(item);
}

template <class T>
void Clear(std::vector<T>& list, const std::vector<T>& exclude) {
    // The elements found in `exclude` are the ones that stay, in their order.
    std::erase_if(list, [&](const T& element) { return !Contains(exclude, {element}); });
}

template <class T>
T AddTo(T item, const std::vector<std::vector<T>*>& lists) {
    for (std::vector<T>* list : lists) {
        // A null list is logged and skipped; the remaining lists still get the item.
        if (list)
            list->push_back(item);
        else
            Log::Error("List null");
    }
    return item;
}

template <class T>
std::vector<T> GetRangeSafe(const std::vector<T>& list, int startIndex, int length) {
    std::vector<T> range;
    // Computed in 64 bits so that start plus length cannot overflow. The end is cut to the list:
    // start 1 and length 5 on {1, 2, 3} give {2, 3}. A negative start with a positive length
    // throws.
    for (std::int64_t index = startIndex; index < std::min(std::int64_t{startIndex} + length, std::ssize(list));
         ++index)
        range.push_back(list.at(static_cast<std::size_t>(index)));
    return range;
}

template <class T, class Predicate>
std::vector<int> FindIndices(const std::vector<T>& list, Predicate predicate) {
    std::vector<int> indices;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (predicate(list[index]))
            indices.push_back(static_cast<int>(index));
    }
    return indices;
}

inline std::vector<int> FindTrueIndices(const std::vector<bool>& list) {
    return FindIndices(list, std::identity());
}

inline std::vector<int> FindFalseIndices(const std::vector<bool>& list) {
    return FindIndices(list, std::logical_not());
}

/// The strategy names the end at which elements come and go.
template <class T>
std::vector<T>& Resize(std::vector<T>& list, int size,
                       ListResizeStrategy listResizeStrategy = ListResizeStrategy::FromLastItems) {
    if (size < 0)
        throw std::out_of_range("size");
    // Negative when the list has to grow. From the front, {1, 2, 3} becomes {2, 3} at size 2 and
    // {0, 1, 2, 3} at size 4; from the back, {1, 2} and {1, 2, 3, 0}.
    const std::ptrdiff_t surplus = std::ssize(list) - size;
    if (listResizeStrategy == ListResizeStrategy::FromLastItems)
        list.resize(static_cast<std::size_t>(size));
    else if (surplus > 0)
        list.erase(list.begin(), list.begin() + surplus);
    else
        list.insert(list.begin(), static_cast<std::size_t>(-surplus), T{});
    return list;
}

} // namespace fh::ListExtensions
