/*
 * Turns the marked members of an object into live options and keeps them until the object is
 * cleaned up. SetupDevTools walks the class and its bases, makes options from factories cached per
 * class, and offers them to the panel. Panel and objects may come in either order: registering a
 * panel offers it the options collected so far, and later ones reach it as they are made. The
 * remaining functions keep option values in the preferences, under a key built from the set name
 * and the option name.
 */
#include "framework/screens/devtools/DevToolsInternal.h"

#include "engine/core/Text.h"
#include "framework/screens/devtools/DevToolsUi.h"
#include "platform/storage/Preferences.h"

namespace fh::DevToolsInternal {
namespace {

using Factory = std::function<std::shared_ptr<DevToolsOption>(Object&)>;

struct State {
    Ref<DevToolsUi> DevToolsUiInstance;
    /// For each class, how to make the options of the members that it declares.
    std::map<const TypeInfo*, std::vector<Factory>> CachedDevToolsMemberInfos;
    /// By the object's instance id.
    std::map<int, Options> DevToolsOptions;
};

/// The developer panel is one for the process, and its options follow objects of any scene.
State state;
const OnReset kReset([] { state = {}; });

// Adds a factory for each listed kind whose marker the member carries, so a new kind of option
// must join the list in CacheDevToolsAttributes. The factory holds the member by reference and the
// marker by pointer; both must outlive the cache.
template <class... Kinds>
void CheckDevToolTypes(const Member& member, std::vector<Factory>& factories) {
    const auto check = [&]<class Kind>() {
        if (const auto* marker = member.FindAttribute<typename Kind::Marker>())
            factories.emplace_back(
                [&member, marker](Object& object) { return std::make_shared<Kind>(&object, member, *marker); });
    };
    (check.template operator()<Kinds>(), ...);
}

// A free helper of the panel's entries, with no component to inject into.
Preferences& Stored() {
    return Platform::Get<Preferences>();
}

} // namespace

void CacheDevToolsAttributes(const Object& object) {
    for (const TypeInfo* type = &TypeInfo::Of(object); type; type = type->base) {
        // A class without marked members gets an empty entry too. That saves a second search and
        // lets SetupDevTools use at() for every class in the chain.
        const auto [entry, isNew] = state.CachedDevToolsMemberInfos.try_emplace(type);
        if (!isNew)
            continue;
        for (const Member& member : DeclaredMembers(*type)) {
            CheckDevToolTypes<DevToolsButtonInternal, DevToolsToggleInternal, DevToolsDropdownInternal,
                              DevToolsSliderInternal, DevToolsInputInternal, DevToolsEnumInternal>(member,
                                                                                                   entry->second);
        }
    }
}

void SetupDevTools(Object& object) {
    CacheDevToolsAttributes(object);
    // The object's own class comes first, then its bases. Constructing an option can write a
    // stored value into the object, so this has an effect even while no panel is registered.
    for (const TypeInfo* type = &TypeInfo::Of(object); type; type = type->base) {
        for (const Factory& create : state.CachedDevToolsMemberInfos.at(type))
            AddOptionToDevToolsUi(state.DevToolsOptions[object.GetInstanceId()].emplace_back(create(object)));
    }
}

void CleanUpDevTools(const Object& object) {
    // The rows go before the options are erased, because the options hold the names that find the
    // rows. Stored values stay in the preferences, where a later object with the same names picks
    // them up.
    for (const auto& option : OptionsOf(object)) {
        if (state.DevToolsUiInstance)
            state.DevToolsUiInstance->RemoveOption(option->OptionSetName, option->OptionName);
    }
    state.DevToolsOptions.erase(object.GetInstanceId());
}

Options OptionsOf(const Object& object) {
    const auto found = state.DevToolsOptions.find(object.GetInstanceId());
    return found == state.DevToolsOptions.end() ? Options() : found->second;
}

void RegisterDevToolsUiInstance(Ref<DevToolsUi> panel) {
    state.DevToolsUiInstance = panel;
    for (const auto& [id, options] : state.DevToolsOptions)
        std::ranges::for_each(options, AddOptionToDevToolsUi);
}

void AddOptionToDevToolsUi(const std::shared_ptr<DevToolsOption>& option) {
    // Without a panel the option simply waits in the state until one registers. Options of a
    // destroyed object can still be listed there, and a row for them would have nothing to read.
    if (!state.DevToolsUiInstance || !option->IsLive())
        return;
    if (const auto input = std::dynamic_pointer_cast<DevToolsInputInternal>(option))
        state.DevToolsUiInstance->AddInputOption(input);
    if (const auto slider = std::dynamic_pointer_cast<DevToolsSliderInternal>(option))
        state.DevToolsUiInstance->AddSliderOption(slider);
}

// The page plays no part in the search: a set is found by its name alone.
Ref<DevToolOptionSet> GetOptionSet(std::string_view name, DevToolsPage) {
    return state.DevToolsUiInstance ? state.DevToolsUiInstance->GetOptionSet(name) : nullptr;
}

// Set "Input" and option "Speed" give "DevTools-InputSpeed". The object is not part of the key, so
// objects with equal names share one value, and renaming a set or an option leaves its old value
// behind.
std::string GetPlayerPrefsKeyFromOptionName(std::string_view set, std::string_view option) {
    return fmt::format("DevTools-{}{}", set, option);
}

// Look at the result before the value: a stored 0 and a missing key are told apart by HasKey, not
// by the value.
bool TryGetToggleOptionValue(std::string_view set, std::string_view option, bool& value) {
    const std::string key = GetPlayerPrefsKeyFromOptionName(set, option);
    value = Stored().GetInt(key) == 1;
    return Stored().HasKey(key);
}

// Sliders are kept as text, so this reads through the input function and expects the text that
// SetSliderOptionValue wrote. Without a stored value it gives 0.
bool TryGetSliderOptionValue(std::string_view set, std::string_view option, float& value) {
    std::string text;
    const bool isStored = TryGetInputOptionValue(set, option, text);
    value = isStored ? BigDouble::Parse(text).value().ToFloat() : 0;
    return isStored;
}

bool TryGetInputOptionValue(std::string_view set, std::string_view option, std::string& value) {
    const std::string key = GetPlayerPrefsKeyFromOptionName(set, option);
    value = Stored().GetString(key);
    return Stored().HasKey(key);
}

bool TryGetDropdownOptionValue(std::string_view set, std::string_view option, std::string& value) {
    return TryGetInputOptionValue(set, option, value);
}

void SetToggleOptionValue(std::string_view set, std::string_view option, bool value) {
    Stored().SetInt(GetPlayerPrefsKeyFromOptionName(set, option), value ? 1 : 0);
}

void SetSliderOptionValue(std::string_view set, std::string_view option, float value) {
    SetInputOptionValue(set, option, Text::FromFloat(value));
}

void SetInputOptionValue(std::string_view set, std::string_view option, std::string value) {
    Stored().SetString(GetPlayerPrefsKeyFromOptionName(set, option), std::move(value));
}

void SetDropdownOptionValue(std::string_view set, std::string_view option, std::string value) {
    SetInputOptionValue(set, option, std::move(value));
}

void DeleteOptionValue(std::string_view set, std::string_view option) {
    Stored().DeleteKey(GetPlayerPrefsKeyFromOptionName(set, option));
}

// The setters and DeleteOptionValue do not call Save themselves; whoever changes values calls this
// when they should be saved.
void SaveOptionValues() {
    Stored().Save();
}

} // namespace fh::DevToolsInternal
