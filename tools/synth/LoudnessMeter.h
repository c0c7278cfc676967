// Loudness as listeners hear it (ITU-R BS.1770): K-weighted mean square over 400 ms blocks, gated
// at -70 LUFS and 10 LU under the ungated level; and the true peak between samples, from a
// four-times oversampled signal.
#pragma once

namespace ob::synth {

class AudioBuffer;

class LoudnessMeter {
public:
    // What integrated() reports for silence: below the absolute gate.
    static constexpr double Silence = -70.0;

    // Integrated loudness in LUFS. A clip shorter than one block is measured as one block of its
    // own length, so that a click has a loudness too.
    static double integrated(const AudioBuffer& buffer);
    // Highest absolute value of the signal reconstructed between samples (linear, 1 = full scale).
    // What the limiter acts on; the written assets are checked with TruePeakMeter, which reads up
    // to about 0.1 dB higher on sharp sounds.
    static float truePeak(const AudioBuffer& buffer);
    // The true peak of each sample: the highest value reconstructed from it up to the next one.
    // Lets a limiter act on what a converter will really output.
    static void truePeakPerSample(const AudioBuffer& buffer, int channel, float* out);

    static double decibels(double linear);
};

} // namespace ob::synth
