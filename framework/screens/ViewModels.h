/*
 * Supplies the models that views are bound to: plain lists, observable lists, single values, and a
 * selection shared by several items. The interfaces inherit IModel virtually, so a class that
 * implements two of them still holds one IModel. A selection lives in a single Cell inside a
 * context. An item writes its own model to that cell when selected, and each item following the
 * cell works out its flag by comparison, so choosing one item clears those with a different model
 * without the items knowing of each other.
 */
#pragma once

#include "framework/core/collections/ReactiveCollections.h"
#include "framework/core/messaging/Contexts.h"
#include "framework/screens/ZorView.h"

namespace fh {

// A plain list gives no sign that it has changed. A view that must follow changes needs one of the
// reactive interfaces below.
template <class T>
class IListModel : public virtual IModel {
public:
    virtual const std::vector<T>& Models() const = 0;
};

template <class T>
class IReactiveCollectionModel : public virtual IModel {
public:
    virtual const Cell<std::vector<T>>& Models() const = 0;
};

template <class T>
class IReactiveListModel : public virtual IModel {
public:
    virtual const IReactiveList<T>& ReactiveModels() const = 0;
};

template <class T>
class IViewData : public virtual IModel {
public:
    virtual const T& Model() const = 0;
};

/// A list that is shared with whoever handed it in.
template <class T>
class ListModel : public IListModel<T> {
public:
    // The default argument is evaluated anew for each call, so models built without a list do not
    // end up sharing one. A list that is passed in must not be null, because `Models` dereferences
    // it unchecked.
    explicit ListModel(std::shared_ptr<std::vector<T>> list = std::make_shared<std::vector<T>>())
        : _models(std::move(list)) {}

    const std::vector<T>& Models() const override { return *_models; }

private:
    std::shared_ptr<std::vector<T>> _models;
};

/// An observable copy of a collection.
template <class T>
class ReactiveCollectionModel : public IReactiveCollectionModel<T> {
public:
    explicit ReactiveCollectionModel(std::vector<T> collection = {}) : _models(std::move(collection)) {}

    const Cell<std::vector<T>>& Models() const override { return _models; }

private:
    ReactiveList<T> _models;
};

/// An observable list that can also be read as a plain one.
template <class T>
class ReactiveListModel : public IReactiveListModel<T>, public IListModel<T> {
public:
    explicit ReactiveListModel(std::vector<T> list = {}) : _models(std::move(list)) {}
    explicit ReactiveListModel(IReactiveList<T> list) : _models(std::move(list)) {}

    const IReactiveList<T>& ReactiveModels() const override { return _models; }
    // Both readings come from the same `_models`, so the plain list cannot fall out of step with
    // the observable one.
    const std::vector<T>& Models() const override { return _models.Value(); }

private:
    IReactiveList<T> _models;
};

/// One value for a view.
template <class T>
class ViewData : public IViewData<T> {
public:
    explicit ViewData(T model) : _model(std::move(model)) {}

    const T& Model() const override { return _model; }

private:
    T _model;
};

/// Holds which of several items is the selected one.
template <class T>
class ISelectionContext : public virtual IModel {
public:
    // The cell is handed out as const, yet `Set` can be called on it, so whoever can read the
    // selection can also change it.
    virtual const Cell<T>& CurrentSelected() const = 0;
};

template <class T>
class IListSelectableModel : public ISelectionContext<T> {};

template <class T>
class ISelectionViewContext : public virtual IModel {};

template <class T>
class ISelectableInViewContext : public virtual IModel {};

class ISelectableModel : public virtual IModel {};

class ISelectable : public virtual IModel {
public:
    virtual const Cell<bool>& Selected() const = 0;
    virtual Task<> Select() = 0;
    virtual Task<> Deselect() = 0;
};

template <class T>
class ISelectableInContext : public IViewData<T> {
public:
    virtual std::shared_ptr<ISelectionContext<T>> SelectionContext() const = 0;
};

/// A selection that is a node in a tree of contexts.
template <class T>
class SelectionContext : public BaseContext, public ISelectionContext<T> {
public:
    explicit SelectionContext(Cell<T> currentSelected, Ref<IContext> parentContexts = nullptr)
        : BaseContext(parentContexts), _currentSelected(std::move(currentSelected)) {}

    const Cell<T>& CurrentSelected() const override { return _currentSelected; }

private:
    Cell<T> _currentSelected;
};

template <class T>
using CommonSelectionContext = SelectionContext<T>;

template <class T>
class SelectionViewContext : public SelectionContext<T>, public ISelectionViewContext<T> {
public:
    using SelectionContext<T>::SelectionContext;
};

/// An item that is selected while its context holds its model.
template <class T>
class SelectableInContext : public ISelectableInContext<T>, public ISelectable {
public:
    // The context must not be null, as it is dereferenced at once. `T` needs an equality operator.
    SelectableInContext(T model, std::shared_ptr<ISelectionContext<T>> selectionContext)
        : _model(std::move(model)), _context(std::move(selectionContext)) {
        // The handler captures copies of the flag's cell and of the model rather than the item
        // itself. It relies on copies of a Cell sharing one value, so that setting the copy shows
        // in `Selected`. With items 3, 5 and 5, setting the context to 5 clears the first and
        // marks both others, since equal models count as the same choice.
        _following = _context->CurrentSelected().Subscribe(
            nullptr, [selected = _selected, own = _model](const T& current) { selected.Set(current == own); });
    }

    const T& Model() const override { return _model; }
    std::shared_ptr<ISelectionContext<T>> SelectionContext() const override { return _context; }
    const Cell<bool>& Selected() const override { return _selected; }

    Task<> Select() override {
        // Writes only to the context. The item's own flag follows through the subscription made in
        // the constructor, which keeps the two in agreement.
        _context->CurrentSelected().Set(_model);
        return {};
    }
    /// Changes nothing: an item stops being selected when another one is.
    Task<> Deselect() override { return {}; }

private:
    T _model;
    std::shared_ptr<ISelectionContext<T>> _context;
    Cell<bool> _selected;
    ScopedSubscription _following;
};

} // namespace fh
