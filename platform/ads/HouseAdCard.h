#pragma once

#include "engine/Engine.h"

namespace fh {

class Image;
class Label;

/// The full-screen card that stands in an advertisement's place. It counts down and then closes by itself.
class HouseAdCard : public Component {
public:
    static void Describe(Type<HouseAdCard>& type);

    /// Ends when the card is gone: true when it was watched to the end.
    static Task<bool> Play(bool rewarded);

    void Close() { Destroy(&GetObject()); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override { _watched.SetResult(_elapsed >= _seconds); }

private:
    void ShowCountdown();

    float _seconds = 5;
    Ref<Label> _countdown;
    Ref<Image> _ring;
    /// Says that closing early forfeits the reward.
    Ref<GameObject> _rewardNote;
    /// One of them is shown.
    std::vector<Ref<GameObject>> _pages;
    float _elapsed = 0;
    TaskSource<bool> _watched;
};

} // namespace fh
