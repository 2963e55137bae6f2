/*
 * Takes the player from the boot scene to the main scene. A stored language leads straight to
 * DoInitGame; otherwise the language tabs, a lookup by network address and a timed fallback
 * compete to call OnCountryDetechted. A supported code is stored and applied, and the sign-in
 * callback then goes on through OnEnterGame to DoInitGame and LoadScene. An unsupported code shows
 * the language choice and waits for a tab. The flag countryDetechted keeps late automatic answers
 * from overriding an earlier one.
 */
#include "game/startup/GameCtrl.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/persistence/cloud/CloudService.h"
#include "game/screens/home/Tabs.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

const RegisterType<GameCtrl, ZORBehaviour> kGameCtrl("GameCtrl");

constexpr int kDetectionDelayMs = 700;
constexpr int kFallbackDelayMs = 3500;
/// The codes by which a device names a language of the game, in that language's translations.
constexpr std::string_view kDeviceLanguagesKey = "Language/Device";

// Gives no value both for an answer that cannot be parsed and for one without a country code.
// Detect ignores either, which leaves the decision to the tabs or the timed fallback.
std::optional<std::string> CountryCodeIn(std::string_view answer) {
    GameCtrl::CountryResponse response;
    try {
        FromJson(answer, response);
    } catch (const DataError&) {
        return std::nullopt;
    }
    Log::Debug("------------Country code: {}", response.country_code.value_or(""));
    return response.country_code;
}

} // namespace

void GameCtrl::CountryResponse::Describe(Type<CountryResponse>& type) {
    type.Field("country", &CountryResponse::country);
    type.Field("country_code", &CountryResponse::country_code);
}

void GameCtrl::Describe(Type<GameCtrl>& type) {
    type.Inject("_preferences", &GameCtrl::_preferences);
    type.Inject("_httpClient", &GameCtrl::_httpClient);
    type.Inject("_device", &GameCtrl::_device);
    type.Field("mLoadingSlider", &GameCtrl::mLoadingSlider);
    type.Field("mLoadingText", &GameCtrl::mLoadingText);
    type.Field("_enableLog", &GameCtrl::_enableLog);
    type.Field("_mainSenceName", &GameCtrl::_mainSenceName);
    type.Field("_selectlang", &GameCtrl::_selectlang);
    type.Field("_loginPopup", &GameCtrl::_loginPopup);
    type.Field("AllLang", &GameCtrl::AllLang);
    type.Field("_supportLanguages", &GameCtrl::_supportLanguages);
    type.Field("_selectedLang", &GameCtrl::_selectedLang);
    type.Inject("_cloudeService", &GameCtrl::_cloudeService);
}

std::optional<std::string> GameCtrl::FromLanguageToCountry(const std::string& deviceLanguage) {
    if (deviceLanguage.empty())
        return std::nullopt;
    for (const std::string& language : Localization::Languages()) {
        // A language without this translation is matched by its own code. The comparison is exact,
        // and the first language in the list that matches wins.
        const std::string codes = Localization::FindIn(language, kDeviceLanguagesKey).value_or(language);
        if (std::ranges::count(Text::Split(codes), deviceLanguage) > 0)
            return language;
    }
    return std::nullopt;
}

void GameCtrl::ZORAwake() {
    Scenes::Keep(GetObject());
}

void GameCtrl::OnDependenciesReady() {
    _loginPopup->SetActive(false);
    _selectlang->SetActive(false);
    Log::SetEnabled(_enableLog);
    Log::Debug("----------------OnDependenciesReady");

    // A player who has chosen before skips the detection and the sign-in of this class.
    if (const std::string stored = _preferences->GetString(LanguageKey); !stored.empty()) {
        Localization::SetLanguage(stored);
        return DoInitGame();
    }
    for (const Ref<TabGeneralUI>& tab : AllLang)
        tab->Subcribe(this, [this](const std::string& code) { OnCountryDetechted(code); });
    // Both coroutines start together. The lookup begins after 0.7 seconds and the fallback fires
    // after 3.5, so the request has about 2.8 seconds to answer before the fallback decides.
    DetechLang();
    FakeCountry();
}

void GameCtrl::Validate(ContentCheck& check) const {
    for (const Ref<TabGeneralUI>& tab : AllLang) {
        // Tapping a tab whose language is not supported would only bring the language choice up
        // again.
        check.Require(std::ranges::count(_supportLanguages, tab->TapID()) > 0,
                      fmt::format("the language \"{}\" has a tab but is not supported", tab->TapID()));
    }
}

void GameCtrl::OnCountryDetechted(const std::string& code) {
    Log::Debug("----------------OnCountryDetechted {}", code);
    // Set even for an unsupported code, so that the fallback or a late answer does not interfere
    // while the player is choosing. The tabs call this method directly and are not held back by
    // the flag.
    countryDetechted = true;
    // Codes are compared in lower case: "VN" becomes "vn" and matches only if the list holds "vn".
    const std::string lang = Text::ToLower(code);
    const bool supported = std::ranges::count(_supportLanguages, lang) > 0;
    _selectlang->SetActive(!supported);
    if (!supported)
        return;
    OnLangSelected(lang);
    // The sign-in may finish after this object is gone, so the callback holds a Ref and tests it
    // before use.
    _cloudeService->LoginDefault([self = Ref(this)] {
        if (self)
            self->OnEnterGame();
    });
}

void GameCtrl::OnLangSelected(const std::string& lang) {
    _selectedLang = lang;
    _preferences->SetString(LanguageKey, lang);
    Localization::SetLanguage(lang);
    Log::Debug("----------------OnLangSelected {}", lang);
}

void GameCtrl::OnEnterGame() {
    Log::Debug("----------------OnEnterGame ");
    _selectlang->SetActive(false);
    // If no language was selected before this call, _selectedLang still has its initial "vn", and
    // that is what gets stored.
    _preferences->SetString(LanguageKey, _selectedLang);
    DoInitGame();
}

void GameCtrl::DoInitGame() {
    Log::Debug("----------------DoInitGame ");
    mLoadingSlider->SetActive(true);
    mLoadingSlider->SetValue(0);
    mNextSenceName = _mainSenceName;
    _cloudeService->OnMainSceneLoading();
    LoadScene();
}

Task<> GameCtrl::DetechLang() {
    co_await Delay(kDetectionDelayMs);
    Log::Debug("----------------DetechLang");
    co_await GetCountryFromIP();
}

Task<> GameCtrl::FakeCountry() {
    co_await Delay(kFallbackDelayMs);
    // Unless the supported list holds "none", this code counts as unsupported and brings up the
    // language choice.
    Detect("None");
}

Task<> GameCtrl::GetCountryFromIP() {
    Log::Debug("----------------GetCountryFromIP");
    // The build settings are a plain record read once for the whole process, not a service that can be injected.
    const Reply reply = co_await _httpClient->Get(Platform::Get<BuildSettings>().geolocationAddress);
    // The device's language is used only when the request fails. A successful reply without a
    // usable code does not fall back to it.
    if (reply.IsOk())
        co_return Detect(CountryCodeIn(reply.body));
    Detect(FromLanguageToCountry(_device->Language()));
    Log::Debug("------------Error get country: {}",
               reply.status == Status::kNoAnswer ? reply.body : fmt::format("HTTP {}", reply.status));
}

Task<> GameCtrl::LoadScene() {
    Log::Debug("----------------LoadScene ");
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(mNextSenceName);
    // Activation is held back until the loop has set the label and the bar once, so the new scene
    // cannot replace them before that.
    load->allowActivation = false;
    Log::Debug("-----------Pro :{}", load->progress);
    // The bar and its label go with the boot scene.
    while (!load->done.IsDone() && mLoadingSlider) {
        mLoadingText->SetText("Loading... ");
        mLoadingSlider->SetValue(load->progress);
        load->allowActivation = true;
        co_await NextFrame();
    }
}

void GameCtrl::Detect(const std::optional<std::string>& code) {
    if (code && !countryDetechted)
        OnCountryDetechted(*code);
}

} // namespace fh
