/*
 * Feeds a whole buffer through libebur128 in one go and converts the highest true peak among its
 * channels to decibels, giving the value for silence if the library fails.
 */
#include "TruePeakMeter.h"

#include "AudioBuffer.h"
#include "LoudnessMeter.h"

#include <algorithm>
#include <ebur128.h>

namespace ob::synth {

double TruePeakMeter::decibels(const AudioBuffer& buffer) {
    const auto channels = static_cast<unsigned>(buffer.channels());
    ebur128_state* state = ebur128_init(channels, SampleRate, EBUR128_MODE_TRUE_PEAK);
    if (!state) return LoudnessMeter::decibels(0);
    const std::vector<float> samples = buffer.interleaved();
    double highest = 0;
    if (ebur128_add_frames_float(state, samples.data(), buffer.frames()) == EBUR128_SUCCESS)
        for (unsigned c = 0; c < channels; ++c) {
            double peak = 0;
            if (ebur128_true_peak(state, c, &peak) == EBUR128_SUCCESS) highest = std::max(highest, peak);
        }
    // Runs whether or not the measurement succeeded, so the state is freed either way.
    ebur128_destroy(&state);
    return LoudnessMeter::decibels(highest);
}

} // namespace ob::synth
