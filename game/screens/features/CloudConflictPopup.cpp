/*
 * Fills two columns of labels, one for each save, and reports the player's choice through a
 * callback. BindData stores the callback and shows the popup; either button leads to Choose, which
 * answers once and hides it. The buttons are wired in Start, apart from BindData, so showing
 * another conflict adds no second listener.
 */
#include "game/screens/features/CloudConflictPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "game/persistence/MasterData.h"

namespace fh {

namespace {

const RegisterType<CloudConflictPopup, SaveConflictPrompt> kCloudConflictPopup("CloudConflictPopup");

// Both columns go through this one function, so the two saves are formatted alike and can be
// compared.
void ShowCopy(MasterData& data, Label& coin, Label& gem, Label& stage) {
    coin.SetText(BigString::ToUIString(data._currencyData.GetCurrencyByType(CurrencyType::Coin).Value(), 2, false));
    gem.SetText(BigString::ToUIString(data._currencyData.GetCurrencyByType(CurrencyType::Cash).Value(), 2, false));
    stage.SetText(fmt::format("Highest Stage: {}", data.HeigestState().Value()));
}

} // namespace

void CloudConflictPopup::Describe(Type<CloudConflictPopup>& type) {
    type.Field("_localCoin", &CloudConflictPopup::_localCoin);
    type.Field("_localGem", &CloudConflictPopup::_localGem);
    type.Field("_localStage", &CloudConflictPopup::_localStage);
    type.Field("_cloudCoin", &CloudConflictPopup::_cloudCoin);
    type.Field("_cloudGem", &CloudConflictPopup::_cloudGem);
    type.Field("_cloudStage", &CloudConflictPopup::_cloudStage);
    type.Field("_localBtn", &CloudConflictPopup::_localBtn);
    type.Field("_cloudBtn", &CloudConflictPopup::_cloudBtn);
}

void CloudConflictPopup::BindData(MasterData& local, MasterData& cloud, std::function<void(bool)> callback) {
    // A new conflict replaces an unanswered one, whose callback is then never called.
    _callback = std::move(callback);
    ShowCopy(local, *_localCoin, *_localGem, *_localStage);
    ShowCopy(cloud, *_cloudCoin, *_cloudGem, *_cloudStage);
    // The popup appears only after the labels are filled, so it never shows the numbers of an
    // earlier conflict.
    SetActive(true);
    Log::Debug("CloudConflictPopup ------ BindData {}", cloud.HeigestState().Value());
}

void CloudConflictPopup::Start() {
    _localBtn->onClick.Add(this, [this] { Choose(true); });
    _cloudBtn->onClick.Add(this, [this] { Choose(false); });
}

void CloudConflictPopup::Choose(bool keepLocal) {
    // Emptying the member before the call means that a second tap finds no callback and the choice
    // is reported only once.
    if (const auto callback = std::exchange(_callback, nullptr))
        callback(keepLocal);
    SetActive(false);
}

} // namespace fh
