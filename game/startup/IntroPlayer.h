#pragma once

#include "engine/Engine.h"

namespace fh {

class Slider;

/// What the two kinds of intro share: their way into the game.
class IntroPlayer : public Component {
public:
    static void Describe(Type<IntroPlayer>& type);

    /// Marks the intro as seen and loads the next scene, once.
    void EnterTheGame();

protected:
    explicit IntroPlayer(float leastLoadingSeconds) : _leastLoadingSeconds(leastLoadingSeconds) {}

    bool IsLoading() const { return _loading; }

private:
    Task<> LoadScene();

    Ref<GameObject> LoadingMenu;
    std::string MainGameSence;
    Ref<Slider> mLoadingSlider;
    float _leastLoadingSeconds;
    bool _loading = false;
};

} // namespace fh
