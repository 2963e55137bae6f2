/*
 * Turns marked messages on the global channel into analytics events. One catch-all handler, added
 * on awake and removed on destroy, reads the marker and marked members of each message by
 * reflection and passes a name and parameters to `TrackEvent`.
 */
#include "framework/core/messaging/AnalyticService.h"

#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/core/reflection/ReflectionUtils.h"
#include "framework/core/utilities/StringExtensions.h"

namespace fh {
namespace {

const RegisterType<AnalyticService, ZORBehaviour> kAnalyticService("AnalyticService");

// With "fh::LevelStartEvent", the text after the last ':' is "LevelStartEvent", and "LevelStart"
// goes on to the snake-case step. Without a ':', `rfind` gives `npos`, and adding 1 wraps to 0,
// which keeps the whole name.
std::string EventNameOf(const TypeInfo& type) {
    const std::string className = TypeInfo::NameOf(type.cppType);
    return StringExtensions::CamelCaseToSnakeCase(
        Text::ReplaceAll(className.substr(className.rfind(':') + 1), "Event", ""));
}

} // namespace

void AnalyticService::ZORAwake() {
    Scenes::Keep(GetObject());
    ContextualPubSub::Instance().Subscribe(_listener);
    // Messages published during initialisation already reach the handler, because it is subscribed
    // first.
    Initialize();
}

void AnalyticService::ZOROnDestroy() {
    ContextualPubSub::Instance().Unsubscribe(_listener);
}

Task<> AnalyticService::Initialize() {
    LocalContext().Register<AnalyticService>(this);
    return {};
}

void AnalyticService::OnAnyEventPublished(Instance obj) {
    const auto* event = FindClassAttribute<AnalyticEventAttribute>(obj.type);
    if (!event)
        return;
    Parameters parameters;
    for (const auto& [member, marker] :
         ReflectionUtils::GetMemberInfosWithAttribute<AnalyticEventParameterAttribute>(*obj.type)) {
        if (!parameters)
            parameters.emplace();
        const std::string key =
            marker->Name.empty() ? StringExtensions::CamelCaseToSnakeCase(member->name) : marker->Name;
        (*parameters)[key] = ReflectionUtils::GetMemberValue(*member, obj);
    }
    TrackEvent(event->Name.empty() ? EventNameOf(*obj.type) : event->Name, parameters);
}

} // namespace fh
