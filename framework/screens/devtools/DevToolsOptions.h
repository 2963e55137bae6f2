/*
 * Connects a marked member of an object with a row of the panel and with a stored preference.
 * DevToolsOption holds the object, the member and the resolved names, and gives the derived kinds
 * Read and Write through reflection. Each kind names its attribute as Marker, by which
 * DevToolsInternal picks the kind to construct. Rows use the public methods; these need a live
 * object, so check IsLive first when it may be gone.
 */
#pragma once

#include "framework/core/reflection/ReflectionUtils.h"
#include "framework/screens/devtools/DevToolsAttributes.h"

namespace fh {

class GameObject;

// Tells a listener which member was edited and the text as it was entered.
struct ValueChangeCallback {
    std::string FieldName;
    std::string FieldValue;
};

/// Ties one marked member of one object to the panel and to the preferences.
class DevToolsOption {
public:
    DevToolsOption(Ref<Object> object, const Member& member, const DevToolsAttribute& marker);
    virtual ~DevToolsOption() = default;

    /// False once the object is destroyed.
    bool IsLive() const { return static_cast<bool>(StoredObject); }

    Ref<Object> StoredObject;
    // Points into the reflection data and is not owned.
    const Member* StoredMemberInfo;
    Ref<GameObject> BaseObject;
    std::string OptionSetName;
    std::string OptionName;
    DevToolsPage Page;
    /// Whether changes are written into the member.
    bool UsePlayerRefCache = true;
    // Called by DevToolsInputInternal::Change. It is still empty while the constructor restores a
    // stored text, so restoring does not notify.
    std::function<void(const fh::ValueChangeCallback&)> ValueChangeCallback;

protected:
    // Dereferences the object without a check, as Write does.
    AnyValue Read() const { return ReflectionUtils::GetMemberValue(*StoredMemberInfo, &*StoredObject); }
    void Write(const AnyValue& value) const {
        ReflectionUtils::SetMemberValue(*StoredMemberInfo, &*StoredObject, value);
    }
    // Deletes the stored value and leaves the member as it is.
    void Forget() const;
};

class DevToolsButtonInternal : public DevToolsOption {
public:
    using Marker = DevToolsButtonAttribute;
    using DevToolsOption::DevToolsOption;

    // Calls the method with no arguments and drops its result.
    void Press() const { StoredMemberInfo->invoke(StoredMemberInfo->Within(&*StoredObject), {}); }
};

class DevToolsToggleInternal : public DevToolsOption {
public:
    using Marker = DevToolsToggleAttribute;
    DevToolsToggleInternal(Ref<Object> object, const Member& member, const Marker& marker);

    bool Value() const { return Read().As<bool>(); }
    void Change(bool value) const;

    // The member's value before a stored one was applied; choosing it again removes the key.
    bool DefaultValue;
    bool AlertIndicatorEnabled;
};

class DevToolsDropdownInternal : public DevToolsOption {
public:
    using Marker = DevToolsDropdownAttribute;
    DevToolsDropdownInternal(Ref<Object> object, const Member& member, const Marker& marker);

    std::string Value() const { return Read().As<std::string>(); }
    /// The empty label means the default.
    void Change(std::string label) const;

    std::string DefaultValue;
    std::vector<std::string> OptionValues;
    // Null when no method was found under the marker's callback name.
    const Member* Callback = nullptr;
};

class DevToolsSliderInternal : public DevToolsOption {
public:
    using Marker = DevToolsSliderAttribute;
    DevToolsSliderInternal(Ref<Object> object, const Member& member, const Marker& marker);

    bool IsInt() const { return StoredMemberInfo->codec->kind == ValueKind::Int; }
    // Integers pass through float, which is exact up to 16777216 in size; larger ones may be
    // rounded.
    float Value() const { return IsInt() ? static_cast<float>(Read().As<int>()) : Read().As<float>(); }
    void Change(float value) const;

    float DefaultValue;
    // Change does not clamp to these limits; it takes the value as given.
    float MinValue;
    float MaxValue;
    bool SaveCurrentValue;
};

class DevToolsInputInternal : public DevToolsOption {
public:
    using Marker = DevToolsInputAttribute;
    DevToolsInputInternal(Ref<Object> object, const Member& member, const Marker& marker);

    std::string Value() const;
    /// A number member ignores a text that is no number in its range.
    void Change(const std::string& text) const;

    std::string DefaultValue;
};

// Has no default and no stored value: a choice lasts as long as the object keeps it.
class DevToolsEnumInternal : public DevToolsOption {
public:
    using Marker = DevToolsEnumAttribute;
    DevToolsEnumInternal(Ref<Object> object, const Member& member, const Marker& marker);

    std::string Getter() const;
    void Setter(const std::string& name) const;

    // Not null after construction, since the constructor throws otherwise.
    const EnumCodec* EnumType;
};

} // namespace fh
