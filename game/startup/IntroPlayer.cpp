/*
 * Leaves the intro for the game: EnterTheGame records the intro as seen, shows the loading menu
 * and starts LoadScene, which feeds the slider until the load is done.
 */
#include "game/startup/IntroPlayer.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/startup/Boot.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

const RegisterType<IntroPlayer, Component> kIntroPlayer("IntroPlayer");

} // namespace

void IntroPlayer::Describe(Type<IntroPlayer>& type) {
    type.Field("LoadingMenu", &IntroPlayer::LoadingMenu);
    type.Field("MainGameSence", &IntroPlayer::MainGameSence);
    type.Field("mLoadingSlider", &IntroPlayer::mLoadingSlider);
    type.Method("EnterTheGame", &IntroPlayer::EnterTheGame);
}

void IntroPlayer::EnterTheGame() {
    // Timers and buttons may both call this, and a second call must not start another load.
    if (_loading)
        return;
    // The intro is a plain component of the boot scene, which the dependency context does not fill.
    Platform::Get<Preferences>().SetInt(Boot::kHasIntroKey, 1);
    _loading = true;
    LoadingMenu->SetActive(true);
    LoadScene();
}

Task<> IntroPlayer::LoadScene() {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(MainGameSence);
    load->allowActivation = false;
    Log::Debug("Pro :{}", load->progress);
    for (float elapsed = 0; !load->done.IsDone(); elapsed += Time::Delta()) {
        mLoadingSlider->SetValue(load->progress);
        // With a least time of 1, a scene that is ready sooner still waits until the frame times
        // add up to a second; with 0 it may activate from the first pass.
        load->allowActivation = elapsed >= _leastLoadingSeconds;
        co_await NextFrame();
    }
}

} // namespace fh
