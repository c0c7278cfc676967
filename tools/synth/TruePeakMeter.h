// The true peak as libebur128 measures it: the reference every written asset is held to (the
// tool's own LoudnessMeter, which the limiter listens to sample by sample, reads up to about a
// tenth of a decibel lower on sharp sounds).
#pragma once

namespace ob::synth {

class AudioBuffer;

class TruePeakMeter {
public:
    // dBTP over every channel; -240 for silence or when libebur128 cannot measure.
    static double decibels(const AudioBuffer& buffer);
};

} // namespace ob::synth
