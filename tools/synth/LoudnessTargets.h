// How loud each asset is made, and the range a written (encoded, then decoded) asset must stay in.
#pragma once

#include <optional>
#include <string>

namespace ob::synth {

enum class SoundCategory;

class LoudnessTargets {
public:
    struct Range {
        double lufs; // integrated loudness aimed at
        double tolerance; // LU either side
        double maxTruePeak; // dBTP
    };

    // Every music track, the menu's included.
    static constexpr double Track = -16.0;
    static constexpr double TrackTolerance = 1.0;
    static constexpr double TrackTruePeak = -1.5;
    static constexpr double EffectTolerance = 2.0;
    static constexpr double EffectTruePeak = -1.0;
    // The true-peak ceilings before encoding: lossy encoding can raise peaks by about a decibel.
    static constexpr double TrackMasteringCeiling = -2.5;
    static constexpr double EffectMasteringCeiling = -2.0;

    static double effect(SoundCategory category);
    // The range of a written asset by its path (".../music/track3.ogg", ".../sounds/hit.ogg");
    // nullopt for a file that is neither.
    static std::optional<Range> forAsset(const std::string& path);
};

} // namespace ob::synth
