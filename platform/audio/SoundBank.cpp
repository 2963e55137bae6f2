/*
 * Lists the audio clips among the assets, then renders their recipes on a background thread while
 * Get may ask for any of them. The map is complete before the thread starts and gains no entries
 * later; each sound's once_flag settles who renders it.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/AudioClip.h"

namespace fh {

namespace {

/// The file whose sounds answer taps, and so are wanted first.
constexpr std::string_view kInterfaceFile = "interface.json";

} // namespace

SoundBank::SoundBank() {
    std::vector<Sound*> order;
    for (const AssetLocation* location : Assets::All()) {
        if (*location->type != typeid(AudioClip))
            continue;
        // Map entries don't move when others are added, so the pointers kept in `order` stay good.
        Sound& sound = _sounds[location->address];
        sound.recipe = Assets::Load<AudioClip>(location->address)->recipe;
        order.insert(location->file.ends_with(kInterfaceFile) ? order.begin() : order.end(), &sound);
    }
    _renderer = std::jthread([order = std::move(order)](const std::stop_token& stop) {
        for (auto sound = order.begin(); sound != order.end() && !stop.stop_requested(); ++sound)
            Render(**sound);
    });
}

Mixer::Samples SoundBank::Get(const AudioClip& clip, int variant) {
    const auto found = _sounds.find(clip.address);
    if (found == _sounds.end())
        return nullptr;
    // Renders here if the thread hasn't got to it, or waits if it is busy with it; afterwards the
    // samples no longer change.
    Render(found->second);
    const std::vector<Mixer::Samples>& samples = found->second.samples;
    return samples[variant > 0 && variant < static_cast<int>(samples.size()) ? static_cast<std::size_t>(variant) : 0];
}

void SoundBank::Render(Sound& sound) {
    std::call_once(sound.rendered, [&sound] {
        for (int variant = 0; variant < sound.recipe.Variants(); ++variant)
            sound.samples.push_back(std::make_shared<const std::vector<float>>(sound.recipe.Render(variant)));
    });
}

} // namespace fh
