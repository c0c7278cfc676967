// A small toolbox for sound effects on one mono canvas.
#include "SoundPainter.h"

#include "Mastering.h"
#include "Reverb.h"
#include "SoftClip.h"
#include "StereoDelay.h"

#include <algorithm>
#include <cmath>

namespace ob::synth {

namespace {

constexpr float Rate = static_cast<float>(SampleRate);

// The amplitude shape shared by tones and noises.
float shape(float t, float length, float attack, float decay, float fadeOut) {
    // An attack of 0 starts at full level and also avoids dividing by zero.
    float level = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    // The fall is counted from the end of the attack, not from the start of the sound: `decay`
    // seconds after the attack, the level is down to about 0.37.
    if (decay > 0.0f && t > attack) level *= std::exp(-(t - attack) / decay);
    // The closing fade multiplies whatever the decay has left. With length 0.2 and fadeOut 0.01,
    // the level at 0.195 s is halved.
    const float remaining = length - t;
    if (fadeOut > 0.0f && remaining < fadeOut) level *= std::max(0.0f, remaining / fadeOut);
    return level;
}

} // namespace

// The canvas never grows: layers and effect tails running past its end are cut off. Noise and
// crackle share one random sequence, so adding or reordering such calls changes the noise of the
// later ones.
SoundPainter::SoundPainter(double seconds, std::uint64_t seed)
    : samples_(static_cast<std::size_t>(seconds * SampleRate), 0.0f), random_(seed) {}

void SoundPainter::tone(const Tone& settings) {
    const std::size_t begin = static_cast<std::size_t>(settings.start * SampleRate);
    const std::size_t count = static_cast<std::size_t>(settings.length * SampleRate);
    const float length = static_cast<float>(settings.length);
    // Both frequencies must be above zero, as the glide multiplies by powers of this ratio.
    const float ratio = settings.to / settings.from;
    Oscillator osc(settings.wave);
    osc.setPulseWidth(settings.pulseWidth);
    float carrier = 0.0f;
    float modulator = 0.0f;
    StateVariableFilter filter(FilterMode::LowPass);
    const bool filtered = settings.cutoff > 0.0f;
    // A cutoffTo of 0 keeps the cutoff where it began.
    const float cutoffTo = settings.cutoffTo > 0.0f ? settings.cutoffTo : settings.cutoff;
    for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float x = t / length;
        // The exponent bends time before it is turned into pitch. From 400 to 1600 Hz with glide
        // 2, halfway gives 4 to the power 0.25, so 566 Hz instead of the 800 Hz of an even glide.
        float frequency = settings.from * std::pow(ratio, std::pow(x, settings.glide));
        if (settings.vibratoSemitones > 0.0f)
            frequency *=
                std::exp2(settings.vibratoSemitones / 12.0f * Oscillator::sine(settings.vibratoHz * t));
        const float increment = frequency / Rate;
        float value = 0.0f;
        if (settings.fmIndex > 0.0f) {
            // Phases count in cycles, and 0.159155 is 1/(2 pi), so fmIndex is in radians: an index
            // of 3 swings the phase by about 0.48 of a cycle each way. This branch ignores wave
            // and pulseWidth.
            value = Oscillator::sine(carrier + settings.fmIndex * 0.159155f * Oscillator::sine(modulator));
            // Phase is accumulated instead of computed from t, so a gliding or wavering pitch
            // never makes the wave jump.
            carrier += increment;
            modulator += increment * settings.fmRatio;
            carrier = Oscillator::wrap(carrier);
            modulator = Oscillator::wrap(modulator);
        } else {
            value = osc.next(increment);
        }
        if (filtered) {
            // The coefficients need a tangent, so they are renewed only every 16 samples. Sample 0
            // is among them, which sets the filter before its first use.
            if (i % 16 == 0)
                filter.set(settings.cutoff * std::pow(cutoffTo / settings.cutoff, x), settings.resonance);
            value = filter.process(value);
        }
        samples_[begin + i] +=
            value * settings.level * shape(t, length, settings.attack, settings.decay, settings.fadeOut);
    }
}

void SoundPainter::noise(const Noise& settings) {
    const std::size_t begin = static_cast<std::size_t>(settings.start * SampleRate);
    const std::size_t count = static_cast<std::size_t>(settings.length * SampleRate);
    const float length = static_cast<float>(settings.length);
    StateVariableFilter filter(settings.mode);
    // Number of samples for which one random value is held. At 48000 samples a second, a grainHz
    // of 5000 would give 9; the floor of 1 keeps the modulo below valid.
    const std::size_t hold = settings.grainHz > 0.0f
                                 ? std::max<std::size_t>(1, static_cast<std::size_t>(Rate / settings.grainHz))
                                 : 1;
    float held = 0.0f;
    for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float x = t / length;
        if (i % 16 == 0)
            filter.set(settings.from * std::pow(settings.to / settings.from, x), settings.resonance);
        if (i % hold == 0) held = random_.bipolar();
        float level = settings.level * shape(t, length, settings.attack, settings.decay, settings.fadeOut);
        // Tremolo only ever turns the noise down: with a depth of 0.6 the factor swings between 1
        // and 0.4.
        if (settings.tremoloDepth > 0.0f)
            level *= 1.0f - settings.tremoloDepth * 0.5f * (1.0f + Oscillator::sine(settings.tremoloHz * t));
        samples_[begin + i] += filter.process(held) * level;
    }
}

void SoundPainter::crackle(double start, double length, float perSecond, float level, float brightnessHz) {
    const int pops = static_cast<int>(perSecond * static_cast<float>(length));
    for (int p = 0; p < pops; ++p) {
        // The exponent above 1 crowds the pops towards the start: a draw of 0.5 lands at about
        // 0.41 of the stretch. Together with the linear fade below, the crackle thins out and dies
        // away.
        const double at = start + length * std::pow(random_.uniform(), 1.3);
        const float fade = 1.0f - static_cast<float>((at - start) / length);
        // Braced initialisers are evaluated in order, so the random draws are taken in the order
        // written here; moving a field changes the sound.
        noise({.start = at,
               .length = 0.012 + 0.02 * random_.uniform(),
               .mode = FilterMode::BandPass,
               .from = brightnessHz * random_.range(0.5f, 1.5f),
               .to = brightnessHz * random_.range(0.4f, 1.0f),
               .resonance = 0.3f,
               .level = level * fade * random_.range(0.3f, 1.0f),
               .attack = 0.0005f,
               .decay = 0.004f,
               .fadeOut = 0.003f});
    }
}

void SoundPainter::saturate(float drive) {
    // Undoes the gain at the top: a sample at the positive peak goes in as 1 + drive and comes
    // back at its old level, so drive changes the shape and not the peak.
    const float normal = 1.0f / SoftClip::apply(1.0f + drive);
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    // A silent canvas would divide by zero below.
    if (peak <= 0.0f) return;
    for (float& s : samples_)
        s = SoftClip::apply(s / peak * (1.0f + drive)) * normal * peak;
}

void SoundPainter::echo(float seconds, float feedback, float wet) {
    AudioBuffer out(1, samples_.size());
    StereoDelay delay({seconds, feedback, 5000.0f});
    // With a single output channel both sides of the ping-pong land in it. Only what is already on
    // the canvas is echoed; layers painted afterwards stay dry.
    delay.process(samples_, out, wet, nullptr, 0.0f);
    const auto& echoes = out.channel(0);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += echoes[i];
}

void SoundPainter::room(float decaySeconds, float wet) {
    AudioBuffer out(1, samples_.size());
    Reverb reverb(
        {.decaySeconds = decaySeconds, .sizeSeconds = 0.03f, .damping = 6000.0f, .preDelaySeconds = 0.01f});
    reverb.process(samples_, out, wet);
    const auto& tail = out.channel(0);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += tail[i];
}

AudioBuffer SoundPainter::finish(float peak, float maxRms) {
    AudioBuffer buffer(1, samples_.size());
    buffer.channel(0) = samples_;
    Mastering::removeDc(buffer);
    // The threshold follows the sound's own peak, about 66 dB below it, and the floor keeps it
    // above zero for silence. Trimming comes before the edge fades because it creates a new end.
    Mastering::trimTail(buffer, 0.0005f * std::max(1e-6f, Mastering::peak(buffer)), 0.02f);
    Mastering::fadeEdges(buffer, 0.001f, 0.015f);
    Mastering::normalisePeak(buffer, peak);
    float level = Mastering::rms(buffer);
    // A sound that is all sharp transient (a click, a bang) reads much quieter than its peak
    // suggests: shave up to 6 dB off its peaks so it holds its own beside the others.
    constexpr float quietRms = 0.063f;
    // At an RMS of 0.04 the gain is 1.575; at 0.02 it would be 3.15 and is held to 2. Near-silence
    // is left alone, and the limiter then deals with the peaks this gain pushed up.
    if (level > 1e-6f && level < quietRms) {
        buffer.scale(std::min(2.0f, quietRms / level));
        Mastering::limit(buffer, peak, 0.001f, 0.06f);
        level = Mastering::rms(buffer);
    }
    // Only ever turns down, so a dense sound ends with its peak below the one asked for.
    if (level > maxRms) buffer.scale(maxRms / level);
    return buffer;
}

AudioBuffer SoundPainter::finishLoop(double preRollSeconds, double loopSeconds, double crossfadeSeconds,
                                     float peak, float maxRms) {
    const std::size_t start = static_cast<std::size_t>(preRollSeconds * SampleRate);
    const std::size_t length = static_cast<std::size_t>(loopSeconds * SampleRate);
    // The cross-fade reads this many samples from before the loop and writes as many at its end,
    // so it may exceed neither.
    const std::size_t fade =
        std::min({static_cast<std::size_t>(crossfadeSeconds * SampleRate), start, length});
    AudioBuffer buffer(1, length);
    auto& out = buffer.channel(0);
    for (std::size_t i = 0; i < length && start + i < samples_.size(); ++i)
        out[i] = samples_[start + i];
    // Over the last stretch the loop turns into what came just before its start, so its last
    // sample leads straight into its first.
    for (std::size_t i = 0; i < fade; ++i) {
        // The weight reaches exactly 1 at the last sample, which becomes samples_[start - 1], the
        // direct neighbour of the loop's first sample.
        const float w = static_cast<float>(i + 1) / static_cast<float>(fade);
        const std::size_t at = length - fade + i;
        out[at] = out[at] * (1.0f - w) + samples_[start - fade + i] * w;
    }
    double mean = 0.0;
    for (float s : out)
        mean += s;
    mean /= static_cast<double>(std::max<std::size_t>(1, out.size()));
    for (float& s : out)
        s -= static_cast<float>(mean);
    // From here on one gain applies to the whole loop, which leaves the seam intact; trimming or
    // fading the edges would break it.
    Mastering::normalisePeak(buffer, peak);
    const float level = Mastering::rms(buffer);
    if (level > maxRms) buffer.scale(maxRms / level);
    return buffer;
}

} // namespace ob::synth
