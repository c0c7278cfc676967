// Renders a note at a time, offline: no voice allocation, each note simply adds its whole life
// into the mix buffers.
#include "Instrument.h"

#include "AudioBuffer.h"
#include "Pan.h"
#include "SoftClip.h"

#include <algorithm>
#include <cmath>

namespace ob::synth {

namespace {

// Filter coefficients need a tangent; recomputing them every 16 samples is inaudible and cheap.
constexpr std::size_t ControlBlock = 16;

} // namespace

// Unison start phases and noise draw from this one generator, so a note's exact samples depend on
// what was rendered before it, calibration included.
Instrument::Instrument(const Patch& patch, std::uint64_t seed) : patch_(patch), random_(seed) {}

// Renders a two-second probe note through play() and sets normal_ to the reciprocal of its loudest
// short-term RMS. normal_ goes back to 1 first because shape() multiplies by it; a second
// calibration would otherwise measure an already scaled signal.
void Instrument::calibrate(float pitch) {
    normal_ = 1.0f;
    // One channel sends play() down its mono path, even for a wide patch.
    AudioBuffer probe(1, static_cast<std::size_t>(patch_.amp.length(2.0f) * SampleRate));
    Note note;
    note.pitch = pitch;
    note.length = 2.0;
    play(note, {&probe});
    const auto& samples = probe.channel(0);
    const std::size_t window = SampleRate / 20;
    float loudest = 0.0f;
    // Windows of a twentieth of a second overlap by half, so a short peak is not split between
    // two. A probe shorter than one window measures nothing and leaves the gain at 1.
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
    }
    // A loudest RMS of 0.25 gives a gain of 4, and a velocity of 0.1 then peaks at an RMS of about
    // 0.1.
    normal_ = loudest > 1e-6f ? 1.0f / loudest : 1.0f;
}

void Instrument::play(const Note& note, const Destination& destination) {
    AudioBuffer& mix = *destination.mix;
    // A negative start is moved to 0, so the note begins late instead of losing its attack.
    const std::size_t offset = static_cast<std::size_t>(std::max(0.0, note.start) * SampleRate);
    // This test also keeps the unsigned subtraction below from wrapping round.
    if (offset >= mix.frames()) return;
    const float held = static_cast<float>(note.length);
    std::size_t count = static_cast<std::size_t>(patch_.amp.length(held) * SampleRate);
    count = std::min(count, mix.frames() - offset);
    const std::size_t releaseAt = static_cast<std::size_t>(held * SampleRate);

    // Must run before the renderers, which read increments_.
    tracePitch(note, count);
    // When this is false, right_ is not cleared and may hold an earlier note, so the later stages
    // need the same flag.
    const bool stereo = patch_.stereoWidth > 0.0f && patch_.unison > 1 && mix.channels() > 1;
    // Zeroed because the unison copies and the centred layers are summed into it.
    left_.assign(count, 0.0f);
    if (stereo) right_.assign(count, 0.0f);
    if (patch_.fmIndex > 0.0f)
        renderFm(count);
    else
        renderUnison(count, stereo);
    // Added before shape() so that these layers share the note's filter, saturation and envelope.
    addCentredLayers(count, stereo);
    shape(note, count, releaseAt, stereo);
    mixInto(note, destination, offset, count, stereo);
}

// Pitch is shared by every oscillator of the note: vibrato, the attack's pitch drop, glides.
void Instrument::tracePitch(const Note& note, std::size_t count) {
    const float rate = static_cast<float>(SampleRate);
    const float baseFrequency = Oscillator::noteFrequency(note.pitch);
    // Increments are in cycles per sample: a frequency of a hundredth of the sample rate gives
    // 0.01.
    increments_.resize(count);
    const float vibratoRate = patch_.vibratoHz / rate;
    const float glideSemitones = note.glideFrom != 0.0f ? note.glideFrom - note.pitch : 0.0f;
    const bool steady =
        patch_.vibratoCents <= 0.0f && patch_.pitchDropSemitones == 0.0f && glideSemitones == 0.0f;
    if (steady) {
        for (std::size_t i = 0; i < count; ++i)
            increments_[i] = baseFrequency / rate;
        return;
    }
    // Pitch moves slowly compared with the waveform: updating it every 8 samples is inaudible.
    const float dropTime = std::max(0.001f, patch_.pitchDropSeconds);
    for (std::size_t block = 0; block < count; block += 8) {
        const float t = static_cast<float>(block) / rate;
        float cents = 0.0f;
        if (patch_.vibratoCents > 0.0f && t > patch_.vibratoDelay) {
            const float fadeIn = std::min(1.0f, (t - patch_.vibratoDelay) * 3.0f);
            // The vibrato reaches full depth a third of a second after its delay. Its phase counts
            // from the start of the note, so it may be anywhere in its cycle when the delay ends;
            // the fade from zero prevents a jump in pitch.
            cents += patch_.vibratoCents * fadeIn * Oscillator::sine(vibratoRate * static_cast<float>(block));
        }
        float semitones = cents / 100.0f;
        // A drop of 12 starts an octave high and has about 4.4 semitones left after dropTime.
        if (patch_.pitchDropSemitones != 0.0f)
            semitones += patch_.pitchDropSemitones * std::exp(-t / dropTime);
        // Sliding from 57 to 60 starts 3 semitones low and is about 1.1 low after 50 ms.
        if (glideSemitones != 0.0f) semitones += glideSemitones * std::exp(-t / 0.05f);
        const float increment = baseFrequency * std::exp2(semitones / 12.0f) / rate;
        for (std::size_t i = block; i < std::min(count, block + 8); ++i)
            increments_[i] = increment;
    }
}

// A sine carrier phase-modulated by a sine whose depth decays from fmIndex to fmSustain.
void Instrument::renderFm(std::size_t count) {
    const float rate = static_cast<float>(SampleRate);
    float carrier = 0.0f;
    float modulator = 0.0f;
    // Per-sample factor that leaves 1/e of the extra depth after fmDecay seconds; the lower bound
    // avoids dividing by zero.
    const float decay = std::exp(-1.0f / (std::max(0.001f, patch_.fmDecay) * rate));
    // Holds just the part above the sustain, so the total settles at fmSustain: with an index of 3
    // and a sustain of 1 it falls from 3 towards 1.
    float depth = patch_.fmIndex - patch_.fmSustain;
    for (std::size_t i = 0; i < count; ++i) {
        const float m = Oscillator::sine(modulator);
        // The depth is in radians while phases are in cycles, hence the factor 1/(2π).
        left_[i] = Oscillator::sine(carrier + (patch_.fmSustain + depth) * m * 0.159155f);
        depth *= decay;
        carrier += increments_[i];
        modulator += increments_[i] * patch_.fmRatio;
        // Phases are kept small because a float that grew through a long note would lose
        // precision.
        carrier = Oscillator::wrap(carrier);
        modulator = Oscillator::wrap(modulator);
    }
}

// The main waveform, in detuned copies spread across the speakers when the patch is wide.
void Instrument::renderUnison(std::size_t count, bool stereo) {
    const int voices = std::max(1, patch_.unison);
    // Copies with unrelated phases add in power, not amplitude: four at a gain of 0.5 are about as
    // loud as one at 1.
    const float voiceGain = 1.0f / std::sqrt(static_cast<float>(voices));
    for (int v = 0; v < voices; ++v) {
        // Runs from -0.5 to 0.5. Three copies with unisonCents of 20 are detuned by -10, 0 and +10
        // cents.
        const float spread =
            voices > 1 ? static_cast<float>(v) / static_cast<float>(voices - 1) - 0.5f : 0.0f;
        const float ratio = std::exp2(spread * patch_.unisonCents / 1200.0f);
        // Random phases keep the copies from starting aligned in one loud spike. A single voice
        // starts at phase 0 and draws no random number.
        Oscillator osc(patch_.wave, voices > 1 ? random_.uniform() : 0.0f);
        osc.setPulseWidth(patch_.pulseWidth);
        if (stereo) {
            // The outermost copies land at minus and plus stereoWidth. Equal-power weights are
            // 0.707 at the centre, so the factor √2 gives a centred copy the same gain as in the
            // mono path.
            const Pan weights = Pan::equalPower(spread * 2.0f * patch_.stereoWidth);
            osc.addBlock(increments_.data(), ratio, count, left_.data(),
                         weights.left * voiceGain * 1.41421356f, right_.data(),
                         weights.right * voiceGain * 1.41421356f);
        } else {
            osc.addBlock(increments_.data(), ratio, count, left_.data(), voiceGain, nullptr, 0.0f);
        }
    }
}

// Layers that stay centred: second oscillator, sub and noise.
void Instrument::addCentredLayers(std::size_t count, bool stereo) {
    if (patch_.wave2Level <= 0.0f && patch_.subLevel <= 0.0f && patch_.noiseLevel <= 0.0f) return;
    Oscillator second(patch_.wave2);
    Oscillator sub(Waveform::Sine);
    // Cents are turned into fractions of a semitone first; 12 semitones and 0 cents give a ratio
    // of 2.
    const float secondRatio = std::exp2((patch_.wave2Semitones + patch_.wave2Cents / 100.0f) / 12.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float s = 0.0f;
        if (patch_.wave2Level > 0.0f) s += second.next(increments_[i] * secondRatio) * patch_.wave2Level;
        if (patch_.subLevel > 0.0f) s += sub.next(increments_[i] * 0.5f) * patch_.subLevel;
        if (patch_.noiseLevel > 0.0f) s += random_.bipolar() * patch_.noiseLevel;
        left_[i] += s;
        if (stereo) right_[i] += s;
    }
}

// Filter, envelopes, saturation.
void Instrument::shape(const Note& note, std::size_t count, std::size_t releaseAt, bool stereo) {
    // Fresh filters and envelopes for each note, so nothing rings over from the previous one. The
    // channels need separate filters because each has its own history.
    StateVariableFilter filterLeft(patch_.filterMode);
    StateVariableFilter filterRight(patch_.filterMode);
    Envelope amp(patch_.amp);
    Envelope filterEnvelope(patch_.filterEnv);
    amp.setReleaseAt(releaseAt);
    filterEnvelope.setReleaseAt(releaseAt);
    // 261.63 Hz is MIDI note 60, where tracking is 1. An octave higher with keyTracking at 0.5,
    // the cutoff rises by 1.41.
    const float tracking = std::pow(Oscillator::noteFrequency(note.pitch) / 261.63f, patch_.keyTracking);
    const float level = note.velocity * normal_;
    // An open low-pass with no envelope is skipped entirely, and then the note's brightness and
    // the patch's resonance have no effect.
    const bool filtered = patch_.cutoff < 15000.0f || patch_.filterEnvOctaves != 0.0f ||
                          patch_.filterMode != FilterMode::LowPass;
    const float drive = patch_.drive;
    // Scales the curve so that an input of 1 still comes out as 1, whatever the drive.
    const float driveNormal = drive > 0.0f ? 1.0f / SoftClip::apply(1.0f + drive) : 1.0f;
    float filterLevel = 0.0f;
    for (std::size_t block = 0; block < count; block += ControlBlock) {
        const std::size_t end = std::min(count, block + ControlBlock);
        // Stepped once per sample although one value per block is used, because its times and
        // releaseAt are counted in samples.
        for (std::size_t i = block; i < end; ++i)
            filterLevel = filterEnvelope.next();
        if (filtered) {
            // Progress covers the whole rendered note, release included: brightness going from 1
            // to 3 is at 2 halfway through.
            const float progress =
                static_cast<float>(block) / static_cast<float>(std::max<std::size_t>(1, count));
            const float brightness = note.brightness + (note.brightnessEnd - note.brightness) * progress;
            const float cutoff =
                patch_.cutoff * tracking * brightness * std::exp2(patch_.filterEnvOctaves * filterLevel);
            filterLeft.set(cutoff, patch_.resonance);
            if (stereo) filterRight.set(cutoff, patch_.resonance);
        }
        for (std::size_t i = block; i < end; ++i) {
            // Applied after the saturation, so velocity and envelope do not change the amount of
            // distortion. It advances once per sample and serves both channels.
            const float gainNow = amp.next() * level;
            float l = filtered ? filterLeft.process(left_[i]) : left_[i];
            if (drive > 0.0f) l = SoftClip::apply(l * (1.0f + drive)) * driveNormal;
            left_[i] = l * gainNow;
            if (stereo) {
                float r = filtered ? filterRight.process(right_[i]) : right_[i];
                if (drive > 0.0f) r = SoftClip::apply(r * (1.0f + drive)) * driveNormal;
                right_[i] = r * gainNow;
            }
        }
    }
}

// Into the mix and the sends.
void Instrument::mixInto(const Note& note, const Destination& destination, std::size_t offset,
                         std::size_t count, bool stereo) {
    AudioBuffer& mix = *destination.mix;
    // Indexed by position in the mix, so the curve must reach at least offset + count. Ducking the
    // note's own buffers makes the sends pump as well.
    const float* duck = destination.duck ? destination.duck->data() + offset : nullptr;
    if (duck)
        for (std::size_t i = 0; i < count; ++i)
            left_[i] *= duck[i];
    if (duck && stereo)
        for (std::size_t i = 0; i < count; ++i)
            right_[i] *= duck[i];
    if (stereo) {
        // Here the pan acts as a balance between the finished channels: 1 on both sides at the
        // centre, up to 1.41 on one side at the extremes.
        const Pan weights = Pan::equalPower(note.pan);
        float* ml = mix.channel(0).data() + offset;
        float* mr = mix.channel(1).data() + offset;
        const float gl = weights.left * 1.41421356f;
        const float gr = weights.right * 1.41421356f;
        for (std::size_t i = 0; i < count; ++i) {
            ml[i] += left_[i] * gl;
            mr[i] += right_[i] * gr;
        }
    } else {
        mix.addPanned(left_.data(), count, offset, 1.0f, note.pan);
    }
    // The sends take the note before panning, so note.pan does not change their level.
    send(destination.reverbSend, destination.reverbLevel, offset, count, stereo);
    send(destination.delaySend, destination.delayLevel, offset, count, stereo);
}

void Instrument::send(std::vector<float>* target, float amount, std::size_t offset, std::size_t count,
                      bool stereo) const {
    if (!target || amount <= 0.0f) return;
    float* out = target->data() + offset;
    // A send buffer may be shorter than the mix and simply cuts the note off, but offset must not
    // lie beyond its end.
    const std::size_t n = std::min(count, target->size() - offset);
    if (stereo)
        for (std::size_t i = 0; i < n; ++i)
            out[i] += (left_[i] + right_[i]) * 0.5f * amount;
    else
        for (std::size_t i = 0; i < n; ++i)
            out[i] += left_[i] * amount;
}

} // namespace ob::synth
