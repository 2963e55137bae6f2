#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// A node in a tree of contexts. The links do not keep each other alive.
class IContext {
public:
    virtual ~IContext() = default;

    virtual Ref<IContext> ParentContexts() const = 0;
    virtual std::vector<Ref<IContext>>& ChildrenContexts() = 0;
};

/// A context outside the scene.
class BaseContext : public Object, public IContext {
public:
    explicit BaseContext(Ref<IContext> parentContexts = nullptr) : _parentContexts(parentContexts) {}
    explicit BaseContext(std::vector<Ref<IContext>> childrenContexts, Ref<IContext> parentContexts = nullptr)
        : _parentContexts(parentContexts), _childrenContexts(std::move(childrenContexts)) {}

    Ref<IContext> ParentContexts() const override { return _parentContexts; }
    std::vector<Ref<IContext>>& ChildrenContexts() override { return _childrenContexts; }

private:
    Ref<IContext> _parentContexts;
    std::vector<Ref<IContext>> _childrenContexts;
};

/// A context that is a component.
class ZorContext : public ZORBehaviour, public IContext {
public:
    Ref<IContext> ParentContexts() const override { return _parentContexts; }
    virtual void SetParentContexts(Ref<IContext> parentContexts) { _parentContexts = parentContexts; }
    std::vector<Ref<IContext>>& ChildrenContexts() override { return _childrenContexts; }

private:
    Ref<IContext> _parentContexts;
    std::vector<Ref<IContext>> _childrenContexts;
};

} // namespace fh
