// Synthesised drum one-shots: pitched sine bodies for kicks and toms, filtered noise for snares
// and claps, clusters of inharmonic square waves for the metallic ring of hats and cymbals.
#include "DrumKit.h"

#include "AudioBuffer.h"
#include "OnePoleFilter.h"
#include "Oscillator.h"
#include "RandomSource.h"
#include "SoftClip.h"
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace ob::synth {

namespace {

// Renders a whole kit of drum one-shots up front, several takes of each, into buffers that callers
// then read by reference. Each voice allocates its full length as silence, then fills it sample by
// sample, advancing its own phases, counted in cycles, and shaping them with exponential decays.
// Phases and filters are local to a call, so no take inherits state from the one before. What the
// noisy voices do share is the constructor's random source, so call order decides which noise each
// gets. Voices return raw levels, and finish has to run on them afterwards.
constexpr float Rate = static_cast<float>(SampleRate);

// The length is cut down to whole samples, so a voice can rely on out.size() instead of working
// the duration out again.
std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.0f);
}

// After one time constant 37% is left, after five under 1%, which is why buffer lengths below are
// multiples of the decay. A negative t would give more than 1, so delayed hits must check or clamp
// their time first.
float decay(float t, float timeConstant) {
    return std::exp(-t / timeConstant);
}

// A soft start of half a millisecond keeps even the hardest hits free of clicks.
float onset(float t) {
    return std::min(1.0f, t / 0.0005f);
}

// Scales to a peak of exactly 1 before fading, so takes of one sound match in level whatever their
// noise did. An empty buffer passes through untouched.
void finish(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // An all-silent buffer has no peak to divide by.
    if (peak > 0.0f)
        for (float& s : samples)
            s /= peak;
    // A short fade makes the cut at the end of the sample inaudible.
    const std::size_t fade = std::min<std::size_t>(samples.size(), 256);
    // Runs backwards from the end: i = 0 silences the last sample, and i = 255 leaves the 256th
    // from the end at 255/256.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

std::vector<float> kick(const KitSettings& k, RandomSource& random) {
    // With the default decay of 0.28 s the formula gives 1.45 s, so the 1.2 s cap applies.
    auto out = silence(std::min(1.2f, k.kickDecay * 5.0f + 0.05f));
    float phase = 0.0f;
    OnePoleFilter clickTone(3500.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Two drops are stacked on the resting pitch. With the defaults the first sample is at 48
        // + 122 + 500 = 670 Hz; the 500 Hz part is gone within about 10 ms and the slower sweep
        // carries on down to 48.
        const float frequency =
            k.kickPitch + (k.kickSweep - k.kickPitch) * decay(t, 0.03f) + 500.0f * decay(t, 0.002f);
        // Summing the phase step by step keeps the wave continuous while the frequency moves;
        // sine(frequency * t) would jump.
        phase += frequency / Rate;
        float body = Oscillator::sine(phase) * decay(t, k.kickDecay);
        // The clip follows the decay, so the drive bites at the loud start and eases off in the
        // tail. The click is added later and stays unclipped.
        body = SoftClip::apply(body * (1.0f + 2.5f * k.kickDrive));
        const float click = clickTone.highPass(random.bipolar()) * decay(t, 0.0025f) * k.kickClick;
        out[i] = (body + click) * onset(t);
    }
    return out;
}

std::vector<float> snare(const KitSettings& k, RandomSource& random) {
    auto out = silence(k.snareDecay * 6.0f + 0.05f);
    StateVariableFilter band(FilterMode::BandPass);
    // The band sits at half the brightness and the low-pass at the full value, 3000 and 6000 Hz by
    // default.
    band.set(k.snareBrightness * 0.5f, 0.1f);
    OnePoleFilter low(k.snareBrightness);
    float p1 = 0.0f;
    float p2 = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float bend = 1.0f + 0.5f * decay(t, 0.008f);
        p1 += k.snarePitch * bend / Rate;
        p2 += k.snarePitch * 1.62f * bend / Rate;
        const float tone = (Oscillator::sine(p1) + 0.5f * Oscillator::sine(p2)) * decay(t, 0.045f);
        const float noise = low.lowPass(band.process(random.bipolar())) * decay(t, k.snareDecay);
        // More noise also means less tone: at 0.7 the tone is scaled by 0.58 and the noise by
        // 1.54. Even at 1 the tone keeps 0.4.
        out[i] = (tone * (1.0f - 0.6f * k.snareNoise) + noise * 2.2f * k.snareNoise) * onset(t);
    }
    return out;
}

std::vector<float> clap(const KitSettings& k, RandomSource& random) {
    auto out = silence(k.clapDecay * 6.0f + 0.06f);
    StateVariableFilter band(FilterMode::BandPass);
    band.set(k.clapTone, 0.35f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Several hands a few milliseconds apart, then the room.
        float env = 0.0f;
        for (float at : {0.0f, 0.011f, 0.022f})
            if (t >= at) env = std::max(env, decay(t - at, 0.0045f));
        // Taking the maximum rather than the sum keeps overlapping hits from piling up. At 28 ms
        // the third hit has dropped to about 0.26, so the room takes over at 0.7.
        if (t >= 0.028f) env = std::max(env, 0.7f * decay(t - 0.028f, k.clapDecay));
        out[i] = band.process(random.bipolar()) * env * onset(t);
    }
    return out;
}

// Six square waves at unrelated ratios ring like a struck metal plate.
float metalCluster(float* phases, float base) {
    static constexpr float ratios[6] = {1.0f, 1.342f, 1.587f, 1.905f, 2.471f, 2.813f};
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i) {
        phases[i] += base * ratios[i] / Rate;
        // The square test below needs a phase within one cycle. The caller owns the six phases,
        // which carry over from sample to sample.
        phases[i] = Oscillator::wrap(phases[i]);
        sum += phases[i] < 0.5f ? 1.0f : -1.0f;
    }
    return sum / 6.0f;
}

std::vector<float> cymbal(const KitSettings& k, RandomSource& random, float length, float timeConstant,
                          float highPassHz, float base, float metal) {
    auto out = silence(length);
    StateVariableFilter high(FilterMode::HighPass);
    high.set(highPassHz, 0.2f);
    StateVariableFilter high2(FilterMode::HighPass);
    high2.set(highPassHz * 0.8f, 0.0f);
    OnePoleFilter tone(std::min(16000.0f, k.hatBrightness * 1.5f));
    // Staggered starts put three squares high and three low, so the cluster begins balanced
    // instead of with a full-height step.
    float phases[6] = {0.1f, 0.3f, 0.7f, 0.2f, 0.9f, 0.5f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The noise is drawn even when metal is 1, so changing the mix does not shift the random
        // sequence for later sounds.
        const float source = metal * metalCluster(phases, base) + (1.0f - metal) * random.bipolar();
        const float env = decay(t, timeConstant) * std::min(1.0f, t / 0.001f);
        out[i] = tone.lowPass(high2.process(high.process(source))) * env;
    }
    return out;
}

std::vector<float> tom(const KitSettings& k, RandomSource& random) {
    auto out = silence(0.6f);
    float phase = 0.0f;
    OnePoleFilter noiseTone(2500.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        phase += k.tomPitch * (1.0f + 0.6f * decay(t, 0.05f)) / Rate;
        const float body = Oscillator::sine(phase) * decay(t, 0.12f);
        const float skin = noiseTone.lowPass(random.bipolar()) * decay(t, 0.02f) * 0.4f;
        // Body and skin are clipped together, so the noise rides on the drum tone instead of
        // sitting beside it.
        out[i] = SoftClip::apply((body + skin) * 1.5f) * onset(t);
    }
    return out;
}

std::vector<float> rim(RandomSource& random) {
    auto out = silence(0.08f);
    StateVariableFilter band(FilterMode::BandPass);
    band.set(2200.0f, 0.6f);
    float p = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        p += 1650.0f / Rate;
        out[i] =
            (Oscillator::sine(p) * decay(t, 0.008f) + band.process(random.bipolar()) * decay(t, 0.004f)) *
            onset(t);
    }
    return out;
}

std::vector<float> shaker(RandomSource& random) {
    auto out = silence(0.16f);
    StateVariableFilter band(FilterMode::BandPass);
    band.set(6500.0f, 0.3f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The clamp holds the decay at 1 during the 12 ms rise, so the grain swells to its peak
        // and only then falls.
        const float env = std::min(1.0f, t / 0.012f) * decay(std::max(0.0f, t - 0.012f), 0.03f);
        out[i] = band.process(random.bipolar()) * env;
    }
    return out;
}

// Uses no noise, so its variants come out identical and it takes nothing from the random source.
std::vector<float> perc(const KitSettings& k) {
    auto out = silence(0.25f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        phase += k.percPitch * (1.0f + 0.3f * decay(t, 0.01f)) / Rate;
        out[i] = Oscillator::sine(phase + 0.3f * Oscillator::sine(phase * 1.5f)) * decay(t, 0.05f) * onset(t);
    }
    return out;
}

} // namespace

DrumKit::DrumKit(const KitSettings& settings, std::uint64_t seed) {
    // One source feeds all takes. Reordering the calls, or changing a length and so the number of
    // draws, alters the noise of everything rendered after it.
    RandomSource random(seed);
    for (int v = 0; v < Variants; ++v) {
        auto slot = [this, v](DrumSound s) -> std::vector<float>& {
            return sounds_[static_cast<std::size_t>(s)][static_cast<std::size_t>(v)];
        };
        slot(DrumSound::Kick) = kick(settings, random);
        slot(DrumSound::Snare) = snare(settings, random);
        slot(DrumSound::Clap) = clap(settings, random);
        slot(DrumSound::ClosedHat) =
            cymbal(settings, random, settings.hatDecay * 7.0f + 0.01f, settings.hatDecay,
                   settings.hatBrightness * 0.8f, 420.0f, settings.metal);
        slot(DrumSound::OpenHat) =
            cymbal(settings, random, settings.openHatDecay * 6.0f, settings.openHatDecay,
                   settings.hatBrightness * 0.75f, 420.0f, settings.metal);
        slot(DrumSound::Ride) = cymbal(settings, random, 1.6f, 0.35f, 5000.0f, 610.0f, 0.7f);
        slot(DrumSound::Crash) =
            cymbal(settings, random, settings.crashDecay * 5.0f, settings.crashDecay, 3500.0f, 350.0f, 0.35f);
        slot(DrumSound::Tom) = tom(settings, random);
        slot(DrumSound::Rim) = rim(random);
        slot(DrumSound::Shaker) = shaker(random);
        slot(DrumSound::Perc) = perc(settings);
        for (auto& family : sounds_)
            finish(family[static_cast<std::size_t>(v)]);
    }
}

const std::vector<float>& DrumKit::sound(DrumSound which, int variant) const {
    // Variants out of range are clamped, so 7 gives the last take and -1 the first. The sound
    // itself is not checked and must be a real one, not Count. The reference lives only as long as
    // the kit.
    const std::size_t v = static_cast<std::size_t>(std::clamp(variant, 0, Variants - 1));
    return sounds_[static_cast<std::size_t>(which)][v];
}

} // namespace ob::synth
