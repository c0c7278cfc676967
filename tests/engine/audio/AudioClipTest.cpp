// Loading clips by resource path: formats, names, streaming of long clips, and what is refused.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/LoopbackAudio.h"
#include "support/TestWorld.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

// Writes small audio files, loads them through the resource cache or straight through the clip and
// decoder classes, and checks what comes back. The fixture adds a silent audio system to a test
// world and empties the cache around each test, so no clip or remembered miss carries over. Tests
// of playback put one source into a scene, give it a clip, play it and advance the world's time.
// The tests of kept samples and of the decoder do without the fixture, since they choose their own
// audio system or need none.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::clearCache();
        world.engine().addSystem(audio);
    }
    // Runs while the fixture's members still exist, so cached clips are dropped before the audio
    // system and the files go.
    void TearDown() override { Resources::clearCache(); }

    test::TestWorld world;
    test::AudioTestFiles files;
    AudioSystem audio{AudioSystem::Backend::Silent};
};

struct LoadCase {
    const char* path; // as the game asks for it
    std::function<void(const test::AudioTestFiles&)> write;
    // The title written into the file where there is one, otherwise the file name without folder
    // and extension: "sounds/wide.wav" gives "wide".
    const char* name;
    // Follows the length and not the format: the cases of 10.5 and 12 seconds are streamed, those
    // of 1.5 seconds or less are not.
    bool streamed;
    int channels;
    int frequency;
    float length;
};

TEST_F(AudioClipTest, LoadsWavAndOggByPathWithTheirTitleOrFileName) {
    const LoadCase cases[] = {
        {"sounds/beep", [](auto& f) { f.writeWav("sounds/beep.wav", 1.5, 8000); }, "beep", false, 1, 8000,
         1.5f},
        {"sounds/wide.wav", [](auto& f) { f.writeWav("sounds/wide.wav", 0.75, 22050, 2, true); }, "wide",
         false, 2, 22050, 0.75f},
        {"sounds/explosion_1", [](auto& f) { f.writeOgg("sounds/explosion_1.ogg", 1, 11025); }, "explosion_1",
         false, 1, 11025, 1},
        {"sounds/chime", [](auto& f) { f.writeOgg("sounds/chime.ogg", 0.5, 22050, 2, "Glass Chime"); },
         "Glass Chime", false, 2, 22050, 0.5f},
        {"music/track3", [](auto& f) { f.writeOgg("music/track3.ogg", 12, 11025, 2, "Nebula Drift"); },
         "Nebula Drift", true, 2, 11025, 12},
        {"music/long", [](auto& f) { f.writeWav("music/long.wav", 10.5, 8000); }, "long", true, 1, 8000,
         10.5f},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The file has to be there before the first load, because a miss is cached and would be
        // returned again.
        c.write(files);
        const AudioClip* clip = Resources::load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->streamed(), c.streamed);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_NEAR(clip->length(), c.length, 1e-4f);
        EXPECT_TRUE(clip->samples().empty()) << "a silent system keeps only the length";
    }
}

// Short clips are decoded at load where someone may hear them (a device, or no audio system at
// all, as in tools); the silent device keeps time by the length alone, so nothing is kept for it.
TEST(AudioClipSamples, AreKeptOnlyWhereTheyCanBeHeard) {
    test::AudioTestFiles files;
    test::TestWorld world;
    const auto wav = files.writeWav("sounds/beep.wav", 0.5, 8000, 2);
    const auto ogg = files.writeOgg("sounds/chime.ogg", 0.5, 11025);
    struct Case {
        const char* system;
        std::function<std::unique_ptr<AudioSystem>(std::string&)> make;
        bool kept;
    };
    const Case cases[] = {
        {"none", [](std::string&) { return nullptr; }, true},
        {"silent", [](std::string&) { return std::make_unique<AudioSystem>(AudioSystem::Backend::Silent); },
         false},
        {"loopback",
         [&world](std::string& error) { return test::LoopbackAudio::open(world, 22050, error).audio; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        std::string error;
        // Lives for one pass of the loop, so each system is gone before the next case makes its
        // own or, for "none", does without.
        const std::unique_ptr<AudioSystem> system = c.make(error);
        // Null is what the "none" case wants; for the others it means that the system could not be
        // opened, and the case is skipped with a message instead of failing.
        if (!system && std::string_view(c.system) != "none") {
            std::printf("skipped the %s case: %s\n", c.system, error.c_str());
            continue;
        }
        for (const auto& file : {wav, ogg}) {
            // Loads past the Resources cache, which could otherwise hand back the clip made under
            // the previous case's system.
            const auto clip = AudioClip::loadFile(file);
            ASSERT_NE(clip, nullptr);
            // The Ogg file has 0.5 * 11025 = 5512.5 frames, which rounds to 5513; the tolerance of
            // one frame below allows for either rounding.
            const auto frames = std::lround(0.5 * clip->frequency());
            EXPECT_NEAR(static_cast<double>(clip->frameCount()), static_cast<double>(frames), 1) << file;
            // Samples are counted per channel: the stereo WAV has 4000 frames and so 8000 samples
            // when kept.
            EXPECT_EQ(clip->samples().size(),
                      c.kept ? static_cast<std::size_t>(clip->frameCount() * clip->channels()) : 0u)
                << file;
        }
    }
}

TEST_F(AudioClipTest, PathsThatNameNoPlayableAudioGiveNull) {
    files.writeBytes("sounds/broken.ogg", "OggS but nothing that decodes");
    files.writeBytes("sounds/notes.txt", "not audio");
    files.writeWav("sounds/surround.wav", 0.1, 8000, 3);
    // Also makes "music" a folder that exists, and leaves "music/track1.ogg" asking for an
    // extension the file does not have; neither may load.
    files.writeWav("music/track1.wav", 0.1, 8000);
    struct RefusedCase {
        const char* path;
        int warnings; // an audio file that is there but cannot be played is worth a warning
    };
    const RefusedCase cases[] = {{"music/none", 0},     {"", 0},
                                 {"music", 0},          {"music/track1.ogg", 0},
                                 {"sounds/broken", 1},  {"sounds/notes.txt", 0},
                                 {"sounds/surround", 1}};
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case counts only its own warnings.
        world.clearLog();
        EXPECT_EQ(Resources::load<AudioClip>(c.path), nullptr);
        EXPECT_EQ(world.countLevel(LogLevel::Warning), c.warnings);
    }
}

// The browser downloads music while the game runs: a track asked for before it arrived stays a
// cached miss until it is forgotten, then loads; forgetting leaves every other entry cached.
TEST_F(AudioClipTest, AFileThatArrivesAfterAMissLoadsOnceTheMissIsForgotten) {
    files.writeWav("sounds/beep.wav", 0.1, 8000);
    const AudioClip* beep = Resources::load<AudioClip>("sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(Resources::load<AudioClip>("music/late"), nullptr);
    files.writeWav("music/late.wav", 0.1, 8000);
    EXPECT_EQ(Resources::load<AudioClip>("music/late"), nullptr);

    Resources::forget("music/late");
    EXPECT_NE(Resources::load<AudioClip>("music/late"), nullptr);
    // The same pointer shows that beep stayed cached while the other path was forgotten.
    EXPECT_EQ(Resources::load<AudioClip>("sounds/beep"), beep);
    Resources::forget("music/never-asked"); // nothing cached there: nothing happens
}

TEST_F(AudioClipTest, StreamedClipReportsItsLengthAndPlaysToItsEnd) {
    files.writeOgg("music/track0.ogg", 12, 11025, 1, "Home Orbit");
    AudioClip* clip = Resources::load<AudioClip>("music/track0");
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->streamed());
    EXPECT_NEAR(clip->length(), 12, 1e-4f);
    AudioSource* source = nullptr;
    world.load([&](Scene& s) { source = &s.createObject("music").addComponent<AudioSource>(); });
    source->clip = clip;
    source->play();
    // Stops 0.05 s short of the 12 s end; the next step of 0.1 s goes past it, to 12.05 s.
    world.advance(11.95f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 11.95f, 1e-3f);
    world.advance(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipTest, DroppingAClipFromTheCacheStopsWhatPlaysIt) {
    files.writeWav("sounds/hum.wav", 1, 8000);
    AudioSource* source = nullptr;
    world.load([&](Scene& s) { source = &s.createObject("hum").addComponent<AudioSource>(); });
    source->clip = Resources::load<AudioClip>("sounds/hum");
    source->play();
    world.frames(2);
    Resources::clearCache();
    // Cleared before another frame runs, so that no frame meets a source pointing at a dropped
    // clip.
    source->clip = nullptr;
    EXPECT_FALSE(source->isPlaying());
    // The source reports the stop at once; the system's voice count is read after two more frames.
    world.frames(2);
    EXPECT_EQ(audio.playingVoiceCount(), 0);
}

TEST_F(AudioClipTest, LoaderComesBackAfterTheRegistryIsCleared) {
    files.writeWav("sounds/beep.wav", 0.2, 8000);
    // Goes further than clearCache(): the clip loader has to be installed again before a load can
    // succeed.
    Resources::clearAll();
    AudioSystem::installResourceLoader();
    EXPECT_NE(Resources::load<AudioClip>("sounds/beep"), nullptr);
}

struct DecoderCase {
    const char* file;
    bool ogg;
    int channels;
    int frequency;
    double seconds;
};

class AudioDecoderTest : public ::testing::TestWithParam<DecoderCase> {
protected:
    test::AudioTestFiles files;
};

TEST_P(AudioDecoderTest, ReadsEveryFrameInChunksAndRewindsToTheFirst) {
    const DecoderCase c = GetParam();
    const auto path = c.ogg ? files.writeOgg(c.file, c.seconds, c.frequency, c.channels)
                            : files.writeWav(c.file, c.seconds, c.frequency, c.channels, true);
    std::string error;
    auto decoder = AudioDecoder::open(path, error);
    ASSERT_NE(decoder, nullptr) << error;
    // For mono.ogg 1.3 * 11025 = 14332.5, which rounds away from zero to 14333 frames.
    const long expectedFrames = std::lround(c.seconds * c.frequency);
    EXPECT_EQ(decoder->channels(), c.channels);
    EXPECT_EQ(decoder->frequency(), c.frequency);
    EXPECT_EQ(decoder->frameCount(), expectedFrames);

    constexpr int kChunk = 1000;
    // read() counts in frames, while the buffer holds one interleaved sample per channel, so
    // stereo needs 2000 values for 1000 frames.
    std::vector<std::int16_t> chunk(kChunk * static_cast<std::size_t>(c.channels));
    std::vector<std::int16_t> first;
    long total = 0;
    int got = 0;
    // Any result of zero or less ends the loop, so a decoder that gives up early shows as a total
    // that is too small.
    while ((got = decoder->read(chunk.data(), kChunk)) > 0) {
        // Copies the whole buffer, which relies on the first read filling it; every case must
        // therefore have at least 1000 frames.
        if (total == 0) first.assign(chunk.begin(), chunk.end());
        if (!c.ogg) { // lossless: every sample is the one written
            // The tone is looked up by position in the file, total + f, so a frame lost or
            // repeated between two chunks fails here too.
            for (int f = 0; f < got; ++f)
                for (int ch = 0; ch < c.channels; ++ch)
                    ASSERT_EQ(chunk[static_cast<std::size_t>(f * c.channels + ch)],
                              test::AudioTestFiles::toneSample(total + f, ch, c.frequency));
        }
        total += got;
    }
    EXPECT_EQ(total, expectedFrames);
    // Called with the decoder at its end, the state a looping track would rewind from.
    ASSERT_TRUE(decoder->rewind());
    ASSERT_EQ(decoder->read(chunk.data(), kChunk), kChunk);
    EXPECT_EQ(chunk, first);
}

// No case is a multiple of 1000 frames long, so the end falls inside a chunk: mono.wav has 10400
// frames, ten full chunks and 400 more.
INSTANTIATE_TEST_SUITE_P(Formats, AudioDecoderTest,
                         ::testing::Values(DecoderCase{"mono.wav", false, 1, 8000, 1.3},
                                           DecoderCase{"stereo.wav", false, 2, 44100, 0.4},
                                           DecoderCase{"mono.ogg", true, 1, 11025, 1.3},
                                           DecoderCase{"stereo.ogg", true, 2, 22050, 0.7}));

} // namespace
} // namespace ob
