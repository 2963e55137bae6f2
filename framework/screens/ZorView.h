#pragma once

#include "engine/ui/Canvas.h"
#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Marks what a view can be bound to.
class IModel {
public:
    virtual ~IModel() = default;
};

class CommonModel : public IModel {};

/// Something that shows a model.
template <class T>
class IView {
public:
    virtual ~IView() = default;

    virtual std::shared_ptr<T> Model() const = 0;
    virtual Task<> Bind(std::shared_ptr<T> model) = 0;
    virtual void Destroy() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// A behaviour that holds a model. Within one, write `fh::Destroy(target)` to destroy something else.
template <class T>
class ZorView : public ZORBehaviour, public IView<T> {
public:
    static void Describe(Type<ZorView>& type) { type.template Extends<ZORBehaviour>(); }

    std::shared_ptr<T> Model() const override { return _model; }
    virtual void SetModel(std::shared_ptr<T> model) { _model = std::move(model); }

    Task<> Bind(std::shared_ptr<T> model) override {
        SetModel(std::move(model));
        return {};
    }
    void Destroy() override { fh::Destroy(&GetObject()); }
    void Enable() override { SetActive(true); }
    void Disable() override { SetActive(false); }

private:
    std::shared_ptr<T> _model;
};

/// A view that is shown and hidden through the alpha of a canvas group.
template <class T = CommonModel>
class ZorUIView : public ZorView<T> {
public:
    static void Describe(Type<ZorUIView>& type) {
        type.template Extends<ZorView<T>>();
        type.Field("_canvasGroup", &ZorUIView::_canvasGroup);
    }

    virtual void Hide() { _canvasGroup->SetAlpha(0); }
    virtual void Show() { _canvasGroup->SetAlpha(1); }
    virtual bool IsShow() const { return std::abs(_canvasGroup->GetAlpha() - 1) < kAlphaTolerance; }

protected:
    Ref<CanvasGroup> _canvasGroup;

private:
    static constexpr float kAlphaTolerance = 0.001f;
};

} // namespace fh
