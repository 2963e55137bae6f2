#pragma once

#include "engine/Engine.h"

namespace fh {

class CanvasGroup;

/// A hand that points the player at something. Of all the hands on show only one is seen at a time: the one of the
/// lowest rank, and of those the one shown first, so that two never ask for two things at once.
class PointingHand : public Component {
public:
    static void Describe(Type<PointingHand>& type);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Whether this is the hand that is seen, of those on show.
    bool IsChosen() const;

private:
    static void ShowTheChosen();

    /// Lower ranks go first: the lessons' hand has 0.
    int _rank = 1;
    long _shownAt = 0;
    Ref<CanvasGroup> _group;
};

} // namespace fh
