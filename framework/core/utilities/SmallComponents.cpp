/*
 * Registers four small components by name, binds the fields of the configuration structs to names,
 * and lets a stored preference replace the configured blueprint id. The registrations are
 * constants at namespace scope whose constructors do the work, so no function here has to be
 * called for them. The Describe functions only fill the type tables and touch no instance.
 */
#include "framework/core/utilities/SmallComponents.h"

#include "engine/world/Camera.h"
#include "platform/storage/Preferences.h"

namespace fh {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::string_view kBlueprintKey = "BlueprintId";

const RegisterType<SetTargetFrameRate, Component> kSetTargetFrameRate("SetTargetFrameRate");
const RegisterType<CameraRef, ZORBehaviour> kCameraRef("CameraRef");
const RegisterType<GameEntity, Component> kGameEntity("GameEntity");
const RegisterType<PondrexMonoBehaviour, Component> kPondrexMonoBehaviour("PondrexMonoBehaviour");

} // namespace

void SetTargetFrameRate::Awake() {
    Time::SetTargetFrameRate(kFramesPerSecond);
}

void CameraRef::Describe(Type<CameraRef>& type) {
    type.Field("Camera", &CameraRef::Camera);
}

// A member added to the struct stays unknown to its type table until it gets a line here.
void GameMetaDataConfig::Describe(Type<GameMetaDataConfig>& type) {
    type.Field("GameVersion", &GameMetaDataConfig::GameVersion);
    type.Field("BlueprintId", &GameMetaDataConfig::BlueprintId);
    type.Field("EnvName", &GameMetaDataConfig::EnvName);
    type.Field("CDNPath", &GameMetaDataConfig::CDNPath);
    type.Field("S3PathRaw", &GameMetaDataConfig::S3PathRaw);
    type.Field("CommitHash", &GameMetaDataConfig::CommitHash);
    type.Field("Branch", &GameMetaDataConfig::Branch);
    type.Field("BuildNumber", &GameMetaDataConfig::BuildNumber);
    type.Field("BuildTime", &GameMetaDataConfig::BuildTime);
}

std::string GameMetaDataConfig::GetBlueprintId() const {
    // A record of the build read from content, not a behaviour, so nothing is injected into it.
    const Preferences& preferences = Platform::Get<Preferences>();
    // The presence of the key decides, not its content: once something is stored, it wins over the
    // field until the key is removed. The preference is looked up at each call, so a change takes
    // effect without reading the table again.
    if (!preferences.HasKey(kBlueprintKey)) {
        Log::Debug("Using Normal BP");
        return BlueprintId;
    }
    Log::Debug("The preference {} overrides the configured id", kBlueprintKey);
    return preferences.GetString(kBlueprintKey);
}

void ExternalSourceRedirectConfig::Describe(Type<ExternalSourceRedirectConfig>& type) {
    type.Field("Support", &ExternalSourceRedirectConfig::Support);
    type.Field("Privacy", &ExternalSourceRedirectConfig::Privacy);
    type.Field("TermOfServices", &ExternalSourceRedirectConfig::TermOfServices);
}

} // namespace fh
