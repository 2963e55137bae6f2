/*
 * Lists each recipe in the JSON tables of the sounds folder as an `AudioClip` asset under its key,
 * built when its loader runs.
 */
#include "platform/audio/AudioClip.h"

namespace fh {

namespace {

std::vector<AssetLocation> ListClips() {
    std::vector<AssetLocation> locations;
    for (const std::string& file : Content::List("sounds", ".json")) {
        for (const auto& entry : Content::ReadTable<OrderedMap<std::string, SoundRecipe>>(file)) {
            // The recipe is captured by copy because the table it comes from is gone once the loop
            // ends.
            const auto load = [recipe = entry.second]() -> std::unique_ptr<Object> {
                auto clip = std::make_unique<AudioClip>();
                clip->recipe = recipe;
                return clip;
            };
            locations.push_back({&typeid(AudioClip), entry.first, file, load});
        }
    }
    return locations;
}

const RegisterAssets kClips(typeid(AudioClip), ListClips);

} // namespace

} // namespace fh
