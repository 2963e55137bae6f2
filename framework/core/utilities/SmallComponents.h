#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Camera;

/// Asks the window for 60 frames a second.
class SetTargetFrameRate : public Component {
public:
    void Awake() override;
};

/// Offers a camera as a service.
class CameraRef : public ZORBehaviour {
public:
    static void Describe(Type<CameraRef>& type);

    void ZORAwake() override { LocalContext().Register<CameraRef>(this); }

    Ref<fh::Camera> Camera;
};

// Plain markers.
class GameEntity : public Component {};
class PondrexMonoBehaviour : public Component {};

// Markers of fields, for an editor to read.
struct MandatoryProperty {};
struct ForceSceneViewUpdate {};

/// What is known of a build; read with `Content::ReadTable`. The two addresses are empty until a build has a server.
struct GameMetaDataConfig {
    static void Describe(Type<GameMetaDataConfig>& type);

    /// The preference "BlueprintId" overrides the field.
    std::string GetBlueprintId() const;

    std::string GameVersion;
    std::string BlueprintId;
    std::string EnvName;
    std::string CDNPath;
    std::string S3PathRaw;
    std::string CommitHash;
    std::string Branch;
    int BuildNumber = 0;
    std::string BuildTime;
};

/// Where the support and legal links lead.
struct ExternalSourceRedirectConfig {
    static void Describe(Type<ExternalSourceRedirectConfig>& type);

    std::string Support;
    std::string Privacy;
    std::string TermOfServices;
};

/// Where an editor would put its entries for making content files; the game has none.
struct ScriptableObjectMenu {};

/// Only an editor can make content files: in the game these give none.
template <class T>
struct ScriptableObjectUtils {
    static std::shared_ptr<T> CreateAssetMaster(std::string_view /*assetPathAndName*/) { return nullptr; }
    static std::shared_ptr<T> CreateAsset(std::string_view path = {}) { return CreateAssetMaster(path); }
    static void CreateAsset(std::shared_ptr<T>& result, std::string_view pathParam = {}) {
        result = CreateAsset(pathParam);
    }
    static std::shared_ptr<T> LoadOrCreateAsset(std::string_view path) { return CreateAsset(path); }
};

} // namespace fh
