#pragma once

#include "framework/core/ZORBehaviour.h"
#include "platform/device/Device.h"

namespace fh {

class CloudService;
class Device;
class HttpClient;
class Label;
class Preferences;
class Slider;
class TabGeneralUI;

/// Drives the boot scene: on the first start it settles the language and signs in, and then it loads the main scene.
class GameCtrl : public ZORBehaviour {
public:
    /// The preference that holds the chosen language.
    static constexpr std::string_view LanguageKey = "";

    /// What is read of the geolocation service's answer.
    struct CountryResponse {
        static void Describe(Type<CountryResponse>& type);

        std::optional<std::string> country;
        std::optional<std::string> country_code;
    };

    static void Describe(Type<GameCtrl>& type);
    /// The game's language whose "Language/Device" lists the device's language code.
    static std::optional<std::string> FromLanguageToCountry(const std::string& deviceLanguage);

    void OnCountryDetechted(const std::string& code);
    void OnLangSelected(const std::string& lang);
    void OnEnterGame();
    void DoInitGame();

    void ZORAwake() override;
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

private:
    Ref<Preferences> _preferences;
    Ref<HttpClient> _httpClient;
    Ref<Device> _device;
    Task<> DetechLang();
    Task<> FakeCountry();
    Task<> GetCountryFromIP();
    Task<> LoadScene();
    void Detect(const std::optional<std::string>& code);

    Ref<Slider> mLoadingSlider;
    Ref<Label> mLoadingText;
    bool _enableLog = true;
    std::string _mainSenceName;
    Ref<GameObject> _selectlang;
    Ref<GameObject> _loginPopup;
    std::vector<Ref<TabGeneralUI>> AllLang;
    std::vector<std::string> _supportLanguages;
    std::string _selectedLang = "vn";
    Ref<CloudService> _cloudeService;
    std::string mNextSenceName;
    bool countryDetechted = false;
};

} // namespace fh
