/*
 * Turns each MessageAdsFailed on the broker into a popup with a fixed text, so whoever publishes
 * the failure needs to know no screen.
 */
#include "game/screens/features/notices/AdsFailedNotice.h"

#include "game/screens/features/notices/GeneralNotiPopupUIModal.h"
#include "game/services/ads/AdsTypes.h"

namespace fh {

namespace {

const RegisterType<AdsFailedNotice, ZORBehaviour> kAdsFailedNotice("AdsFailedNotice");

} // namespace

void AdsFailedNotice::ZORAwake() {
    Broker::Subscribe<MessageAdsFailed>(this, [](const MessageAdsFailed&) {
        GeneralNotiPopupUIModal::OpenMenu(GeneralPopupData("No ads available,\nPlease try again later."));
    });
}

} // namespace fh
