/*
 * Gives each sound category its loudness target and turns an asset's path into a range: music
 * tracks share fixed values, while an effect is looked up by name so that its category picks the
 * level.
 */
#include "LoudnessTargets.h"

#include "SoundLibrary.h"

#include <filesystem>

namespace ob::synth {

double LoudnessTargets::effect(SoundCategory category) {
    switch (category) {
    case SoundCategory::Weapon:
        return -17.0;
    case SoundCategory::Impact:
        return -16.5;
    case SoundCategory::Event:
        return -15.5;
    // Clicks and taps sit under the action.
    case SoundCategory::Interface:
        return -19.0;
    // Many are heard at once, from a distance.
    case SoundCategory::Firework:
        return -20.0;
    }
    return -17.0;
}

std::optional<LoudnessTargets::Range> LoudnessTargets::forAsset(const std::string& path) {
    // Just the last folder and the name without extension count: "a/sounds/hit.ogg" looks up
    // "hit".
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().filename().string();
    const std::string stem = file.stem().string();
    if (folder == "music" && stem.starts_with("track")) return Range{Track, TrackTolerance, TrackTruePeak};
    if (folder == "sounds")
        if (const SoundEffect* effect = SoundLibrary::find(stem))
            return Range{LoudnessTargets::effect(effect->category), EffectTolerance, EffectTruePeak};
    return std::nullopt;
}

} // namespace ob::synth
