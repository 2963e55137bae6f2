/*
 * Implements how an option reads, changes and restores its member. A constructor first resolves
 * the names, then notes the member's present value where the kind keeps that as its default, and
 * last applies a stored value through Change. Change updates the preferences before the member,
 * and removes the key when the value equals the default. Enumerations stand apart: they read and
 * write the property and store nothing.
 */
#include "framework/screens/devtools/DevToolsOptions.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/screens/devtools/DevToolsInternal.h"

namespace fh {
namespace {

// For a default of 0.5, a slider at 0.50005 counts as unchanged and its key is removed, though the
// member still receives 0.50005.
constexpr float kSliderTolerance = 0.0001f;

/// The text of the object's property or field called `name`; `name` itself when it has none.
std::string Evaluated(Object& object, const std::string& name) {
    const AnyValue value = ReflectionUtils::GetValue(&object, name);
    if (!value)
        return name;
    // The member exists but is no text, so the name becomes empty instead of falling back to the
    // member's own name.
    return value.Is<std::string>() ? value.As<std::string>() : "";
}

} // namespace

// Names are worked out once, here. If a member that supplies a name changes later, the option
// keeps the old name and with it the old key.
DevToolsOption::DevToolsOption(Ref<Object> object, const Member& member, const DevToolsAttribute& marker)
    : StoredObject(object), StoredMemberInfo(&member),
      OptionSetName(marker.EvaluateOptionSetName ? Evaluated(*object, marker.OptionSetName) : marker.OptionSetName),
      OptionName(marker.EvaluateOptionName ? Evaluated(*object, marker.OptionName) : marker.OptionName),
      Page(marker.Page) {}

void DevToolsOption::Forget() const {
    DevToolsInternal::DeleteOptionValue(OptionSetName, OptionName);
}

// DefaultValue has to be read before the stored value is applied. Otherwise the stored value would
// pass for the default, and Change would delete its key.
DevToolsToggleInternal::DevToolsToggleInternal(Ref<Object> object, const Member& member, const Marker& marker)
    : DevToolsOption(object, member, marker), DefaultValue(Value()),
      AlertIndicatorEnabled(marker.AlertIndicatorEnabled) {
    if (bool stored = false; DevToolsInternal::TryGetToggleOptionValue(OptionSetName, OptionName, stored))
        Change(stored);
}

void DevToolsToggleInternal::Change(bool value) const {
    if (value == DefaultValue)
        Forget();
    else
        DevToolsInternal::SetToggleOptionValue(OptionSetName, OptionName, value);
    // An equal value is not written, so a property's setter does not run again for nothing.
    if (Value() != value)
        Write(AnyValue::Of(value));
}

DevToolsDropdownInternal::DevToolsDropdownInternal(Ref<Object> object, const Member& member, const Marker& marker)
    : DevToolsOption(object, member, marker), DefaultValue(Value()),
      OptionValues(ReflectionUtils::GetValue(&*object, marker.DropdownValues).As<std::vector<std::string>>()),
      Callback(ReflectionUtils::FindMember(&*object, marker.CallbackName, MemberTypes::Method)) {
    // Writing first makes Value() equal to the label, so Change returns before the callback.
    // Restoring a stored label therefore does not report a change.
    if (std::string stored; DevToolsInternal::TryGetDropdownOptionValue(OptionSetName, OptionName, stored)) {
        Write(AnyValue::Of(stored));
        Change(stored);
    }
}

void DevToolsDropdownInternal::Change(std::string label) const {
    if (label.empty())
        label = DefaultValue;
    if (label == DefaultValue)
        Forget();
    else
        DevToolsInternal::SetDropdownOptionValue(OptionSetName, OptionName, label);
    if (Value() == label)
        return;
    const AnyValue value = AnyValue::Of(label);
    if (UsePlayerRefCache)
        Write(value);
    // The callback runs even when UsePlayerRefCache is off and the member was left alone. The
    // argument count is 1 or 0, so a method without parameters gets an empty list.
    if (Callback)
        Callback->invoke(Callback->Within(&*StoredObject), {&value, Callback->parameterCount == 1 ? 1u : 0u});
}

DevToolsSliderInternal::DevToolsSliderInternal(Ref<Object> object, const Member& member, const Marker& marker)
    : DevToolsOption(object, member, marker), DefaultValue(Value()), MinValue(marker.MinValue),
      MaxValue(marker.MaxValue), SaveCurrentValue(marker.SaveCurrentValue) {
    if (float stored = 0; DevToolsInternal::TryGetSliderOptionValue(OptionSetName, OptionName, stored))
        Change(stored);
}

void DevToolsSliderInternal::Change(float value) const {
    // Truncates toward zero before anything is compared or stored: 2.9 becomes 2 and -2.9 becomes
    // -2.
    if (IsInt())
        value = std::trunc(value);
    if (SaveCurrentValue && std::abs(value - DefaultValue) > kSliderTolerance)
        DevToolsInternal::SetSliderOptionValue(OptionSetName, OptionName, value);
    else
        Forget();
    if (UsePlayerRefCache && Value() != value)
        Write(IsInt() ? AnyValue::Of(Saturate(value)) : AnyValue::Of(value));
}

DevToolsInputInternal::DevToolsInputInternal(Ref<Object> object, const Member& member, const Marker& marker)
    : DevToolsOption(object, member, marker) {
    if (std::string stored; DevToolsInternal::TryGetInputOptionValue(OptionSetName, OptionName, stored))
        Change(stored);
}

std::string DevToolsInputInternal::Value() const {
    const AnyValue value = Read();
    return value.Is<std::int16_t>() ? std::to_string(value.As<std::int16_t>()) : value.As<std::string>();
}

void DevToolsInputInternal::Change(const std::string& text) const {
    const bool isNumber = Read().Is<std::int16_t>();
    // Clamping exposes numbers out of range: "70000" parses to 70000 but clamps to 32767, so the
    // two differ and the text is dropped. "abc" parses to nothing, which differs from the 0 put in
    // its place.
    const auto number = Saturate<std::int16_t>(Text::ParseNumber(text).value_or(0));
    if (isNumber && Text::ParseNumber(text) != number)
        return;

    Log::Debug("Save new value {}", text);
    if (text == DefaultValue)
        Forget();
    else
        DevToolsInternal::SetInputOptionValue(OptionSetName, OptionName, text);
    // With writing on, a text that the member already holds is not reported. With writing off,
    // every accepted text goes to the callback, as the member can't show what was reported last.
    if (UsePlayerRefCache && Value() == text)
        return;
    if (UsePlayerRefCache)
        Write(isNumber ? AnyValue::Of(number) : AnyValue::Of(text));
    if (ValueChangeCallback)
        ValueChangeCallback({StoredMemberInfo->name, text});
}

DevToolsEnumInternal::DevToolsEnumInternal(Ref<Object> object, const Member& member, const Marker& marker)
    : DevToolsOption(object, member, marker), EnumType(dynamic_cast<const EnumCodec*>(member.codec)) {
    // A codec of another type makes the cast null. Refusing here lets Getter and Setter use
    // EnumType without a check.
    if (!EnumType || member.kind != MemberTypes::Property)
        throw InvalidCast(member.name + " is no property of an enumeration.");
}

std::string DevToolsEnumInternal::Getter() const {
    return EnumType->Table().NameOf(EnumType->Get(Read().Address(*EnumType)));
}

void DevToolsEnumInternal::Setter(const std::string& name) const {
    // The value read serves as a container of the right type: the codec overwrites it in place,
    // then the property's setter receives it. The name must be one from the enumeration's table.
    const AnyValue value = Read();
    EnumType->Set(value.Address(*EnumType), EnumType->Table().ValueOf(name).value());
    Write(value);
}

} // namespace fh
