/*
 * Reacts to changes of the highest stage in the profile. Each change starts a coroutine for the
 * prompts and, without waiting for it to finish, runs a plain check of the equipment slots. The
 * prompts hold back until no screen is open and no tutorial runs, while slots open, and are
 * announced, right away. The coroutine deals with the rating first and with a newly unlocked
 * feature after it.
 */
#include "game/screens/features/notices/GameContenListener.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "framework/screens/UIModalManager.h"
#include "game/data/TroopDataMng.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/features/notices/RatePopupUIModal.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/widgets/ToastMng.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

const RegisterType<GameContenListener, ZORBehaviour> kGameContenListener("GameContenListener");

constexpr int kReviewEvery = 10;
constexpr int kRatingEvery = 15;
constexpr int kLoginBonusStage = 7;
constexpr int kDailyQuestStage = 9;
constexpr int kPauseMs = 1000;
constexpr int kLoginBonusPauseMs = 600;
/// Given when the bow slot opens, so that the archer can be tried at once.
constexpr const char* kGiftBow = "Common_Reinforced_Chainmail__Bow";

bool NoScreenIsOpen() {
    return UIModalManager::IsQuiet();
}

bool NoLessonRuns() {
    return !TutorialMng::IsRunning();
}

bool AllIsQuiet() {
    return NoScreenIsOpen() && NoLessonRuns();
}

/// Waits for `isFree`, or pauses for a moment when it holds already.
Wait UntilFreeOrPause(bool (*isFree)()) {
    return isFree() ? Delay(kPauseMs) : WaitUntil(isFree);
}

void Announce(const std::string& text) {
    ToastMng::Instance()->Show(text, kPureGreen);
}

} // namespace

void GameContenListener::Describe(Type<GameContenListener>& type) {
    type.Inject("_userData", &GameContenListener::_userData);
    type.Inject("_ads", &GameContenListener::_ads);
    type.Inject("_mainManager", &GameContenListener::_mainManager);
    type.Inject("_troopConfig", &GameContenListener::_troopConfig);
    type.Inject("_invenHelper", &GameContenListener::_invenHelper);
    type.Inject("_reviewr", &GameContenListener::_reviewr);
}

void GameContenListener::OnDependenciesReady() {
    _userData->MasterData().HeigestState().Subscribe(this, [this](int stage) {
        OnStageChange(stage);
        CheckHeroItemSlotUnlock(stage);
    });
}

void GameContenListener::Validate(ContentCheck& check) const {
    // The gift is known here by its id alone, so its icon, named after that id, is checked with
    // the rest of the content.
    check.RequireAsset<Sprite>(fmt::format("{}_icon", kGiftBow));
}

Task<> GameContenListener::OnStageChange(int value) {
    // Holds up neither feature below: stages 7 and 9 lie under kReviewEvery, where this returns at
    // once.
    co_await AskForRating(value);
    if (value == kLoginBonusStage) {
        co_await WaitForAQuietMoment();
        co_await Delay(kLoginBonusPauseMs);
        Announce("Feature Unlocked: 7 Day Login Bonus");
        _mainManager->OpenDailyBonus();
    } else if (value == kDailyQuestStage) {
        co_await WaitForAQuietMoment();
        Announce("Feature Unlocked: Daily Quest");
        _mainManager->OpenDailyQuest();
    }
}

Task<> GameContenListener::AskForRating(int stage) {
    // Zero is a multiple of everything, so without this limit stage 0 would ask for a review.
    if (stage < kReviewEvery)
        co_return;
    if (stage % kReviewEvery == 0 && !RatePopupUIModal::IsClickedRate()) {
        co_await WaitUntil(AllIsQuiet);
        _reviewr->TryRequestReview();
    }
    // Stage 15 brings only this popup, stage 20 only the store's card, and stage 30 both in turn.
    // The flag limits the popup to once in this object's life; the card has no such limit.
    if (stage % kRatingEvery == 0 && !RatePopupUIModal::IsClickedRate() && !_sesionRateShow) {
        // The store's card goes first; ours follows once it has gone, never over it.
        co_await WaitUntil([this] { return AllIsQuiet() && !_reviewr->IsShowing(); });
        // Another milestone may have been waiting behind the same screen.
        if (!std::exchange(_sesionRateShow, true))
            RatePopupUIModal::OpenMenu();
    }
}

// Screens and lessons are waited for one after the other. A condition that holds already costs a
// pause of kPauseMs, one that does not is waited for without an extra pause.
Task<> GameContenListener::WaitForAQuietMoment() {
    co_await UntilFreeOrPause(NoScreenIsOpen);
    co_await UntilFreeOrPause(NoLessonRuns);
    // Something may have opened during the pauses.
    co_await WaitUntil(AllIsQuiet);
}

// Goes through all the thresholds each time, so a jump over several stages opens every slot it
// passed. With thresholds 0, 5 and 20, stage 6 opens the first two slots and announces only the
// second.
void GameContenListener::CheckHeroItemSlotUnlock(int stage) {
    int next = 0;
    for (const int unlockStage : _troopConfig->_heroItemSlotUnlock) {
        // Advanced before any `continue`, so that the index stays in step with the list.
        const int index = next++;
        if (stage < unlockStage)
            continue;
        const SlotData& slot = _userData->MasterData()._heroData.GetHeroEquipmentSlot(index);
        if (slot._state.Value() != SlotState::LOCKED)
            continue;
        // Leaving LOCKED is what keeps a later stage from announcing the slot, or giving the bow,
        // a second time.
        slot._state.Set(SlotState::AVAILABLE);
        // A slot with no real threshold belongs to the player from the start: it opens without a
        // word or a gift.
        if (unlockStage < 1)
            continue;
        Announce(fmt::format("Hero's Item slot {} has opened", index + 1));
        if (static_cast<HeroItemType>(index) == HeroItemType::WEAPON_Bow)
            _invenHelper->AddItemCard(kGiftBow, 1, GameItemType::HeroItem);
    }
}

} // namespace fh
