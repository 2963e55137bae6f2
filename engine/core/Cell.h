#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace fh {

/// An observable value. Copies of a `Cell` are the same cell, so a view can hold the save's own.
/// A write made during a delivery is delivered at once and supersedes the rest of the older delivery.
template <class T>
class Cell {
public:
    using Callback = typename Signal<T>::Callback;

    Cell() : Cell(T{}) {}
    explicit Cell(T value) : _state(std::make_shared<State>(State{std::move(value)})) {}

    /// No cell at all, as an explicit null in a document gives. Using it throws.
    static Cell None() { return Cell(NoCell{}); }
    bool IsNone() const { return !_state; }
    bool IsSameCell(const Cell& other) const { return _state == other._state; }

    const T& Value() const { return Checked().value; }

    /// Stores and announces `value`, unless it equals the present one.
    void Set(T value) const {
        if (!(Checked().value == value))
            SetAndNotify(std::move(value));
    }

    void SetAndNotify(T value) const {
        Checked().value = value;
        const auto state = _state;
        const unsigned version = ++state->version;
        state->changed.InvokeWhile([&] { return state->version == version; }, value);
    }

    void Add(const T& amount) const { Set(Value() + amount); }

    /// Calls back with the present value at once, then with every change, until `owner` is destroyed.
    Subscription Subscribe(Owner owner, Callback callback) const {
        Subscription subscription = SubscribeToChanges(owner, callback);
        callback(T(Value()));
        return subscription;
    }

    /// As `Subscribe`, without the first delivery.
    Subscription SubscribeToChanges(Owner owner, Callback callback) const {
        return Checked().changed.Add(owner, std::move(callback));
    }

private:
    struct NoCell {};
    struct State {
        T value;
        Signal<T> changed;
        unsigned version = 0;
    };

    explicit Cell(NoCell) {}

    State& Checked() const {
        if (!_state)
            ThrowNullReference(__PRETTY_FUNCTION__);
        return *_state;
    }

    std::shared_ptr<State> _state;
};

} // namespace fh
