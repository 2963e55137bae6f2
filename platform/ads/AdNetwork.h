#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "platform/Platform.h"

namespace fh {

enum class AdError { None, InitializeFailed, InternalError, NoFill, Offline, NotReady, ShowFailed };
constexpr std::string_view EnumNames(AdError) {
    return "None InitializeFailed InternalError NoFill Offline NotReady ShowFailed";
}

enum class AdFormat { Rewarded, Interstitial };

/// How the showing of an advertisement ended.
enum class AdEnding { Skipped, Completed, Unknown, Failed };

/// The source of the advertisements of both networks: the game's own house cards, which need nobody's server.
/// It always answers, and never in the frame in which it was asked.
class AdNetwork : public Object {
public:
    /// What a test wants to go wrong.
    struct Script {
        AdError initialization = AdError::None;
        AdError load = AdError::None;
        /// Ends every show this way, without a card.
        std::optional<AdEnding> ending;
    };

    static std::shared_ptr<AdNetwork> CreateDefault();

    Task<AdError> Initialize();
    virtual Task<AdError> Load(std::string unit);
    /// Fails while another advertisement is on the screen.
    virtual Task<AdEnding> Show(std::string unit, AdFormat format);

    Script script;

private:
    Task<bool> _card;
};

/// An advertisement of the first network: loaded for a unit, and good for one showing.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    struct LoadResult {
        std::shared_ptr<FullScreenAd> ad;
        AdError error = AdError::None;
    };

    static Task<LoadResult> Load(std::string unit, AdFormat format);
    FullScreenAd(std::string unit, AdFormat format) : _unit(std::move(unit)), _format(format) {}

    bool CanShowAd() const { return !_spent; }
    /// A reward is reported before `closed`.
    void Show(std::function<void()> onReward = {});
    void Destroy() { _spent = true; }
    std::string GetResponseInfo() const { return "house card for " + _unit; }

    /// It has left the screen, or failed to get there.
    Signal<> closed;

private:
    static Task<> Play(std::shared_ptr<FullScreenAd> ad, std::function<void()> onReward);

    std::string _unit;
    AdFormat _format;
    bool _spent = false;
};

} // namespace fh
