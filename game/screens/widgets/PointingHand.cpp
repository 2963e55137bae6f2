#include "game/screens/widgets/PointingHand.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace fh {

namespace {

const RegisterType<PointingHand, Component> kPointingHand("PointingHand");

/// The hands that are active, in the order they were shown. The interface lives on the main thread.
std::vector<Ref<PointingHand>>& HandsOnShow() {
    static std::vector<Ref<PointingHand>> hands;
    return hands;
}

long ShowCount() {
    static long count = 0;
    return ++count;
}

} // namespace

void PointingHand::Describe(Type<PointingHand>& type) {
    type.Field("_rank", &PointingHand::_rank);
}

void PointingHand::OnEnable() {
    _shownAt = ShowCount();
    if (!_group)
        _group = GetComponent<CanvasGroup>();
    if (!_group)
        _group = GetObject().AddComponent<CanvasGroup>();
    HandsOnShow().push_back(Ref<PointingHand>(this));
    // At once, so that a second hand never shows for a frame.
    ShowTheChosen();
}

void PointingHand::OnDisable() {
    std::erase_if(HandsOnShow(), [this](const Ref<PointingHand>& hand) { return !hand || hand.Get() == this; });
    ShowTheChosen();
}

void PointingHand::LateUpdate() {
    ShowTheChosen();
}

void PointingHand::ShowTheChosen() {
    for (const Ref<PointingHand>& hand : HandsOnShow()) {
        if (hand && hand->_group)
            hand->_group->SetAlpha(hand->IsChosen() ? 1 : 0);
    }
}

bool PointingHand::IsChosen() const {
    const auto before = [](const PointingHand& hand) { return std::tuple(hand._rank, hand._shownAt); };
    return std::ranges::none_of(HandsOnShow(), [&](const Ref<PointingHand>& other) {
        return other && other.Get() != this && before(*other) < before(*this);
    });
}

} // namespace fh
