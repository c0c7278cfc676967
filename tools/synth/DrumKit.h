// Synthesised drum one-shots. Each kit renders its sounds once; the sequencer then mixes copies,
// which is far cheaper than synthesising every hit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ob::synth {

enum class DrumSound { Kick, Snare, Clap, ClosedHat, OpenHat, Ride, Crash, Tom, Rim, Shaker, Perc, Count };

struct KitSettings {
    float kickPitch = 48.0f; // where the kick's body settles, in Hz
    float kickSweep = 170.0f; // where it starts: the punch
    float kickDecay = 0.28f;
    float kickClick = 0.5f;
    float kickDrive = 0.3f;
    float snarePitch = 190.0f;
    float snareDecay = 0.16f;
    float snareNoise = 0.7f;
    float snareBrightness = 6000.0f;
    float clapTone = 1300.0f;
    float clapDecay = 0.18f;
    float hatBrightness = 9000.0f;
    float hatDecay = 0.04f;
    float openHatDecay = 0.25f;
    float metal = 0.5f; // how much of the hats is metallic tone rather than noise
    float tomPitch = 110.0f;
    float crashDecay = 1.4f;
    float percPitch = 620.0f;
};

class DrumKit {
public:
    // Hats, shakers and snares get several takes that differ in their noise, so fast patterns
    // do not sound like a machine gun of identical copies.
    static constexpr int Variants = 3;

    DrumKit(const KitSettings& settings, std::uint64_t seed);

    const std::vector<float>& sound(DrumSound which, int variant = 0) const;

private:
    std::array<std::array<std::vector<float>, Variants>, static_cast<std::size_t>(DrumSound::Count)> sounds_;
};

} // namespace ob::synth
