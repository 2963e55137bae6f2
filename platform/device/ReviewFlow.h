#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace fh {

class Button;

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
constexpr std::string_view EnumNames(ReviewError) {
    return "NoError ErrorRequestingFlow ErrorLaunchingFlow";
}

/// Asks the player what they think of the game.
class ReviewFlow : public Object {
public:
    struct Offer {
        ReviewError error = ReviewError::NoError;
        /// Good for one launch.
        std::string reviewInfo;
    };

    static std::shared_ptr<ReviewFlow> CreateDefault();
    virtual ~ReviewFlow() = default;

    virtual Task<Offer> Request() = 0;
    /// Ends when the card has closed, rated or not.
    virtual Task<ReviewError> Launch(std::string reviewInfo) = 0;
};

/// The rating card: a row of stars to pick from.
class ReviewDialog : public Component {
public:
    static void Describe(Type<ReviewDialog>& type);

    Task<> Closed() const { return _closed.GetTask(); }

    void Pick(int stars);
    /// Records the stars, and opens the store page where the build has one.
    void Submit();
    void Close() { Destroy(&GetObject()); }

    void OnDestroy() override { _closed.SetResult(); }

private:
    std::vector<Ref<GameObject>> _litStars;
    Ref<Button> _submit;
    int _stars = 0;
    TaskSource<> _closed;
};

} // namespace fh
