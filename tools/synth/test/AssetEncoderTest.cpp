// The written asset's true peak as the reference meter (libebur128) reads it after the codec:
// what the limit is checked on, and what the encoder turns a sound down for.
#include "AssetEncoder.h"

#include "AudioBuffer.h"
#include "LoudnessMeter.h"
#include "Mastering.h"
#include "TruePeakMeter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace ob::synth {
namespace {

TEST(TruePeakMeterTest, FindsTheCrestBetweenSamples) {
    // A quarter of the sample rate at 45 degrees: every sample sits at 0.707 of a crest of 0.5.
    AudioBuffer between(2, SampleRate);
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < between.frames(); ++i)
            between.channel(c)[i] =
                0.5f * static_cast<float>(
                           std::sin(std::numbers::pi / 2 * static_cast<double>(i) + std::numbers::pi / 4));
    // The samples say -9 dB; the reference's interpolator rings a tenth of a decibel over the crest.
    EXPECT_NEAR(TruePeakMeter::decibels(between), LoudnessMeter::decibels(0.5), 0.2);
    EXPECT_LT(TruePeakMeter::decibels(AudioBuffer(1, SampleRate)), -200) << "silence";
}

// Clicks mastered right up to a ceiling by the tool's own limiter: the codec's ringing lifts the
// decoded peaks past it, and the encoder takes the level down until the limit holds with its margin.
TEST(AssetEncoderTest, TheDecodedSoundKeepsTheLimit) {
    AudioBuffer clicks(1, SampleRate);
    for (std::size_t i = 0; i < clicks.frames(); i += SampleRate / 10)
        for (std::size_t k = 0; k < 40 && i + k < clicks.frames(); ++k)
            clicks.channel(0)[i + k] = (k % 2 ? -1.f : 1.f) * 0.9f * std::exp(-static_cast<float>(k) / 10);
    Mastering::limitTruePeak(clicks, static_cast<float>(std::pow(10.0, -1.0 / 20)), 0.001f, 0.06f);
    std::string error;
    AudioBuffer plain = clicks;
    const auto unchecked = AssetEncoder::encode(plain, {"clicks", ""}, 0.5, std::nullopt, error);
    ASSERT_FALSE(unchecked.bytes.empty()) << error;
    const double lifted = TruePeakMeter::decibels(*OggWriter::decode(unchecked.bytes, error));
    ASSERT_GT(lifted, -1.0) << "the codec lifts the clicks over the ceiling they were limited to";

    const auto encoded = AssetEncoder::encode(clicks, {"clicks", ""}, 0.5, -1.0, error);
    ASSERT_FALSE(encoded.bytes.empty()) << error;
    EXPECT_LE(encoded.truePeak, -1.0 - AssetEncoder::Margin);
    EXPECT_DOUBLE_EQ(TruePeakMeter::decibels(*OggWriter::decode(encoded.bytes, error)), encoded.truePeak);
    EXPECT_LT(encoded.gain, 0);
    EXPECT_GT(encoded.gain, -3) << "turned down by what the limit needs, not more";
}

TEST(AssetEncoderTest, ASoundWellInsideItsLimitIsLeftAlone) {
    AudioBuffer hum(2, SampleRate);
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < hum.frames(); ++i)
            hum.channel(c)[i] = 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 220 *
                                                                   static_cast<double>(i) / SampleRate));
    const AudioBuffer before = hum;
    std::string error;
    const auto encoded = AssetEncoder::encode(hum, {"hum", ""}, 0.5, -1.0, error);
    ASSERT_FALSE(encoded.bytes.empty()) << error;
    EXPECT_EQ(encoded.gain, 0);
    EXPECT_EQ(hum.channel(0), before.channel(0));
}

} // namespace
} // namespace ob::synth
