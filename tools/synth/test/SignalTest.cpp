// The signal-level promises the synthesiser's output rests on: envelopes that never jump, a
// limiter that never lets a peak through, and an encoder that writes what it was given.
#include "AudioBuffer.h"
#include "Envelope.h"
#include "Mastering.h"
#include "OggWriter.h"
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <string>

namespace ob::synth {
namespace {

struct EnvelopeCase {
    EnvelopeShape shape;
    float held;
};

// Released during the attack, during the decay and at sustain: every path must stay continuous
// and reach silence within the length the renderer allots to the note.
TEST(EnvelopeTest, ContinuousAndSilentByItsLength) {
    const EnvelopeCase cases[] = {
        {{0.01f, 0.2f, 0.6f, 0.05f}, 0.004f},
        {{0.002f, 0.3f, 0.0f, 0.1f}, 0.1f},
        {{0.5f, 1.0f, 0.8f, 0.4f}, 2.0f},
    };
    for (const EnvelopeCase& c : cases) {
        Envelope envelope(c.shape);
        const std::size_t releaseAt = static_cast<std::size_t>(c.held * SampleRate);
        envelope.setReleaseAt(releaseAt);
        const std::size_t length = static_cast<std::size_t>(c.shape.length(c.held) * SampleRate);
        const float largestStep = 1.0f / (std::max(c.shape.attack, 0.0005f) * SampleRate) + 1e-4f;
        float previous = 0.0f;
        for (std::size_t i = 0; i < length; ++i) {
            const float level = envelope.next();
            ASSERT_LE(std::abs(level - previous), largestStep) << "sample " << i;
            ASSERT_GE(level, 0.0f);
            previous = level;
        }
        EXPECT_TRUE(envelope.finished()) << "attack " << c.shape.attack;
        EXPECT_EQ(previous, 0.0f);
    }
}

// Every waveform, low and high: centred on zero (a narrow pulse is not, unless corrected, and
// its offset thumps with every note) and within its range apart from the smoothed edges.
TEST(OscillatorTest, WaveformsAreCentredAndBounded) {
    for (Waveform wave :
         {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Pulse}) {
        for (float frequency : {55.0f, 441.0f, 3150.0f}) {
            Oscillator osc(wave);
            osc.setPulseWidth(0.2f);
            const int samples = SampleRate / 5; // a whole number of cycles of each frequency
            double sum = 0.0;
            float peak = 0.0f;
            for (int i = 0; i < samples; ++i) {
                const float s = osc.next(frequency / SampleRate);
                sum += s;
                peak = std::max(peak, std::abs(s));
            }
            EXPECT_NEAR(sum / samples, 0.0, 0.01) << static_cast<int>(wave) << " at " << frequency;
            EXPECT_LT(peak, 1.7f) << static_cast<int>(wave) << " at " << frequency;
            EXPECT_GT(peak, 0.8f) << static_cast<int>(wave) << " at " << frequency;
        }
    }
    EXPECT_NEAR(Oscillator::noteFrequency(69.0f), 440.0f, 1e-3f);
    EXPECT_NEAR(Oscillator::noteFrequency(57.0f), 220.0f, 1e-3f);
    EXPECT_NEAR(Oscillator::sine(0.25f), 1.0f, 1e-5f);
    EXPECT_NEAR(Oscillator::sine(-0.25f), -1.0f, 1e-5f);
}

AudioBuffer burst(float level) {
    AudioBuffer buffer(2, SampleRate);
    Oscillator osc(Waveform::Saw);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        const float envelope = (i > 5000 && i < 9000) ? level : 0.2f; // a loud stretch in a quiet one
        const float s = osc.next(220.0f / SampleRate) * envelope;
        buffer.channel(0)[i] = s;
        buffer.channel(1)[i] = -0.5f * s;
    }
    return buffer;
}

TEST(MasteringTest, LimiterHoldsTheCeilingAndLeavesQuietPartsAlone) {
    for (float level : {0.5f, 1.5f, 8.0f}) {
        AudioBuffer limited = burst(level);
        Mastering::limit(limited, 0.8f, 0.004f, 0.05f);
        EXPECT_LE(Mastering::peak(limited), 0.8f) << level;
        // Ten time constants away from the loud stretch, nothing has changed.
        const AudioBuffer original = burst(level);
        for (std::size_t i = 9000 + SampleRate / 2; i < limited.frames(); i += 97)
            ASSERT_NEAR(limited.channel(0)[i], original.channel(0)[i], 1e-4f) << level;
        for (std::size_t i = 1; i < 5000 - SampleRate / 25; i += 97)
            ASSERT_NEAR(limited.channel(1)[i], original.channel(1)[i], 1e-4f) << level;
    }
}

TEST(MasteringTest, EdgesFadeToSilenceAndDcIsRemoved) {
    AudioBuffer buffer(1, SampleRate);
    for (float& s : buffer.channel(0))
        s = 0.3f;
    Mastering::removeDc(buffer);
    double mean = 0.0;
    for (float s : buffer.channel(0))
        mean += s;
    EXPECT_NEAR(mean / static_cast<double>(buffer.frames()), 0.0, 1e-5);

    for (float& s : buffer.channel(0))
        s = 0.5f;
    Mastering::fadeEdges(buffer, 0.01f, 0.02f);
    EXPECT_LT(std::abs(buffer.channel(0).front()), 1e-3f);
    EXPECT_LT(std::abs(buffer.channel(0).back()), 1e-3f);
    EXPECT_FLOAT_EQ(buffer.channel(0)[buffer.frames() / 2], 0.5f);
}

std::string temporaryFile(const char* name) {
    return ::testing::TempDir() + name;
}

// Written, read back through the decoder: channels, length, title and the sound survive, and two
// encodings of the same audio are byte for byte the same.
TEST(OggWriterTest, RoundTripKeepsAudioAndTitleAndIsReproducible) {
    for (int channels : {1, 2}) {
        AudioBuffer buffer(channels, 22050);
        for (int c = 0; c < channels; ++c)
            for (std::size_t i = 0; i < buffer.frames(); ++i)
                buffer.channel(c)[i] =
                    0.5f * Oscillator::sine(440.0f * (1 + c) * static_cast<float>(i) / SampleRate);
        std::string error;
        const auto bytes = OggWriter::encode(buffer, {"Green Test", "Kestu"}, 0.5, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(bytes, OggWriter::encode(buffer, {"Green Test", "Kestu"}, 0.5, error));

        const std::string path = temporaryFile(channels == 1 ? "synth_mono.ogg" : "synth_stereo.ogg");
        ASSERT_TRUE(OggWriter::writeFile(path, bytes, error)) << error;
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.channels, channels);
        EXPECT_EQ(info.samplerate, SampleRate);
        EXPECT_EQ(info.frames, static_cast<sf_count_t>(buffer.frames()));
        const char* title = sf_get_string(file, SF_STR_TITLE);
        ASSERT_NE(title, nullptr);
        EXPECT_STREQ(title, "Green Test");
        std::vector<float> decoded(static_cast<std::size_t>(info.frames * channels));
        sf_readf_float(file, decoded.data(), info.frames);
        sf_close(file);
        std::remove(path.c_str());
        double error2 = 0.0;
        double energy = 0.0;
        for (std::size_t i = 1000; i < buffer.frames() - 1000; ++i)
            for (int c = 0; c < channels; ++c) {
                const double original = buffer.channel(c)[i];
                const double back =
                    decoded[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
                error2 += (original - back) * (original - back);
                energy += original * original;
            }
        EXPECT_LT(error2 / energy, 0.01) << channels << " channels";
    }
}

} // namespace
} // namespace ob::synth
