/*
 * Asks for a rating in two steps: Request hands out a token, and Launch takes it back, opens the
 * card and waits until the card is destroyed. The card's methods are registered by name in
 * Describe.
 */
#include "platform/device/ReviewFlow.h"

#include "engine/ui/Button.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Analytics.h"
#include "platform/device/SystemDialog.h"

namespace fh {

namespace {

const RegisterType<ReviewDialog, Component> kReviewDialog("ReviewDialog");

class DialogReviewFlow : public ReviewFlow {
public:
    Task<Offer> Request() override {
        co_await NextFrame();
        // A new request replaces the earlier token: after "review 2" is handed out, "review 1" no
        // longer launches.
        _offered = fmt::format("review {}", ++_offers);
        co_return Offer{.reviewInfo = *_offered};
    }

    Task<ReviewError> Launch(std::string reviewInfo) override {
        // The exchange empties the offer even when the token differs, so a wrong token uses it up
        // too.
        if (std::exchange(_offered, std::nullopt) != reviewInfo)
            co_return ReviewError::ErrorLaunchingFlow;
        co_await OpenSystemDialog<ReviewDialog>()->Closed();
        co_return ReviewError::NoError;
    }

private:
    std::optional<std::string> _offered;
    int _offers = 0;
};

} // namespace

std::shared_ptr<ReviewFlow> ReviewFlow::CreateDefault() {
    return std::make_shared<DialogReviewFlow>();
}

void ReviewDialog::Describe(Type<ReviewDialog>& type) {
    type.Field("_litStars", &ReviewDialog::_litStars);
    type.Field("_submit", &ReviewDialog::_submit);
    type.Method("Pick", &ReviewDialog::Pick);
    type.Method("Submit", &ReviewDialog::Submit);
    type.Method("Close", &ReviewDialog::Close);
}

void ReviewDialog::Pick(int stars) {
    _stars = stars;
    // Counts down while lighting: for 3 the stars see 3, 2, 1, 0, -1, and the first three light
    // up.
    for (const Ref<GameObject>& star : _litStars)
        star->SetActive(stars-- > 0);
    _submit->SetInteractable(true);
}

void ReviewDialog::Submit() {
    _submit->SetInteractable(false);
    Platform::Get<Analytics>().LogEvent("Review", {{"stars", std::to_string(_stars)}});
    Platform::Get<AddressOpener>().Open(WebPage::Store);
    // Destroying the card completes Closed(), which lets Launch return.
    Close();
}

} // namespace fh
