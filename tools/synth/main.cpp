// ob-synth: writes the game's sound effects and music tracks as OGG Vorbis files at build time.
#include "AssetEncoder.h"
#include "AssetReport.h"
#include "AudioBuffer.h"
#include "LoudnessTargets.h"
#include "Mastering.h"
#include "MusicLibrary.h"
#include "OggWriter.h"
#include "SongRenderer.h"
#include "SoundLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ob::synth;

// Vorbis quality settings handed to the encoder: higher means bigger files and closer sound. The
// solo output uses neither and passes its own 0.4.
constexpr double MusicQuality = 0.45;
constexpr double SoundQuality = 0.5;

void usage() {
    std::puts("usage: ob-synth --output DIR --track N          writes DIR/music/trackN.ogg (N = 0..7)\n"
              "       ob-synth --output DIR --sounds NAME...   writes DIR/sounds/NAME.ogg\n"
              "       ob-synth --list-sounds                   prints every sound name\n"
              "       ob-synth --report FILE...                checks written files\n"
              "       ob-synth --balance N                     prints the level of each part of track N\n"
              "       ob-synth --output DIR --solo N LAYERS    writes DIR/solo.ogg: track N with only\n"
              "                                                the parts in the LAYERS bit mask");
}

// Measured on the steady clock, so a change of the system time during a long render cannot distort
// the figure.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Encodes and writes an asset; one that has a loudness range is first brought under its true-peak
// limit as its decoded sound will have it.
bool save(AudioBuffer& buffer, const OggTags& tags, double quality, const std::filesystem::path& path) {
    // The encoder crashes on infinities and NaNs; refuse them with a message instead.
    for (int c = 0; c < buffer.channels(); ++c)
        for (float s : buffer.channel(c))
            if (!std::isfinite(s)) {
                std::fprintf(stderr, "ob-synth: %s: the synthesis produced invalid samples\n",
                             path.string().c_str());
                return false;
            }
    // An error here is dropped on purpose: an existing directory is not an error, and one that
    // could not be made shows up when the file is written below, with a message.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    // The range is looked up by the file's path. An asset without one passes nullopt, and the
    // encoder then holds it to no peak limit.
    const auto range = LoudnessTargets::forAsset(path.string());
    const auto encoded = AssetEncoder::encode(
        buffer, tags, quality, range ? std::optional(range->maxTruePeak) : std::nullopt, error);
    // Empty bytes are how the encoder signals failure. The short circuit then skips the write, so
    // the message printed belongs to the step that failed.
    if (encoded.bytes.empty() || !OggWriter::writeFile(path.string(), encoded.bytes, error)) {
        std::fprintf(stderr, "ob-synth: %s: %s\n", path.string().c_str(), error.c_str());
        return false;
    }
    // The gain is in decibels and stays 0 for a sound left alone. It is negated for the message: a
    // gain of -0.5 prints as "turned down 0.50 dB".
    if (encoded.gain < 0)
        std::printf("ob-synth: %s turned down %.2f dB after encoding, to %.2f dBTP\n",
                    path.filename().string().c_str(), -encoded.gain, encoded.truePeak);
    return true;
}

// The result becomes the process exit code: 2 for an index out of range, 1 when saving fails, 0 on
// success. The time printed covers both rendering and encoding.
int writeTrack(const std::filesystem::path& output, int index) {
    if (index < 0 || index >= MusicLibrary::TrackCount) {
        std::fprintf(stderr, "ob-synth: there is no track %d; tracks are 0 to %d\n", index,
                     MusicLibrary::TrackCount - 1);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const SongPlan plan = MusicLibrary::track(index);
    SongRenderer renderer(plan);
    AudioBuffer audio = renderer.render();
    const auto path = output / "music" / ("track" + std::to_string(index) + ".ogg");
    if (!save(audio, {plan.title, "Kestu"}, MusicQuality, path)) return 1;
    std::printf("ob-synth: music/track%d.ogg \"%s\" %.1f s, made in %.2f s\n", index, plan.title.c_str(),
                audio.seconds(), secondsSince(start));
    return 0;
}

// An unknown name or a failed save is counted and the loop goes on, so one run reports every bad
// name and still writes the rest. A single failure makes the exit code 1.
int writeSounds(const std::filesystem::path& output, const std::vector<std::string_view>& names) {
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (std::string_view name : names) {
        const SoundEffect* effect = SoundLibrary::find(name);
        if (!effect) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision, which printf expects as an int.
            std::fprintf(stderr, "ob-synth: no sound is called \"%.*s\" (see --list-sounds)\n",
                         static_cast<int>(name.size()), name.data());
            ++failures;
            continue;
        }
        AudioBuffer audio = SoundLibrary::renderMastered(*effect);
        const auto path = output / "sounds" / (std::string(name) + ".ogg");
        if (!save(audio, {std::string(effect->title), ""}, SoundQuality, path)) ++failures;
    }
    std::printf("ob-synth: %zu sounds made in %.2f s\n", names.size(), secondsSince(start));
    return failures ? 1 : 0;
}

// Renders the song again for each row with just that part's layers switched on, so the levels can
// be compared between parts. No file is written.
int printBalance(int index) {
    const SongPlan plan = MusicLibrary::track(std::clamp(index, 0, MusicLibrary::TrackCount - 1));
    // The last row sets every bit of the mask and so measures the full mix.
    const std::pair<const char*, unsigned> parts[] = {
        {"kick", Layer::Kick}, {"snare", Layer::Snare},     {"hats", Layer::Hats}, {"groove", Layer::Groove},
        {"bass", Layer::Bass}, {"pad", Layer::Pad},         {"arp", Layer::Arp},   {"stab", Layer::Stab},
        {"lead", Layer::Lead}, {"harmony", Layer::Harmony}, {"all", ~0u}};
    std::printf("track %d \"%s\"\n", index, plan.title.c_str());
    for (const auto& [name, layers] : parts) {
        // A fresh renderer for each row keeps anything one rendering leaves behind out of the
        // next.
        SongRenderer renderer(plan);
        const AudioBuffer audio = renderer.renderLayers(layers);
        // The floor of 1e-9 keeps a silent part from taking the logarithm of zero; it reads -180
        // dB instead. A peak of 0.5 reads about -6.0 dB.
        std::printf("  %-8s loudness %6.1f dB  peak %6.1f dB\n", name,
                    20.0 * std::log10(std::max(1e-9f, Mastering::loudness(audio))),
                    20.0 * std::log10(std::max(1e-9f, Mastering::peak(audio))));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::filesystem::path output;
    // The directory is collected in a pass of its own, so --output may also stand after the
    // command that needs it. If it is given twice, the last one wins.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--output" && i + 1 < args.size()) output = std::string(args[++i]);
    }
    // The first command recognised runs and ends the program. Arguments that match nothing, such
    // as --output and its directory, are passed over, and a command lacking its values ends at the
    // usage text.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help") {
            usage();
            return 0;
        }
        if (a == "--list-sounds") {
            for (const SoundEffect& effect : SoundLibrary::all())
                std::printf("%.*s\n", static_cast<int>(effect.name.size()), effect.name.data());
            return 0;
        }
        if (a == "--report") {
            bool ok = true;
            // The call stands to the left of && so that each file is still checked and printed
            // after an earlier one has failed.
            for (std::size_t j = i + 1; j < args.size(); ++j)
                ok = AssetReport::print(std::string(args[j])) && ok;
            return ok ? 0 : 1;
        }
        if (a == "--solo" && i + 2 < args.size()) {
            const SongPlan plan = MusicLibrary::track(std::atoi(std::string(args[i + 1]).c_str()));
            SongRenderer renderer(plan);
            // The mask is read as a decimal number: 5 switches on bits 0 and 2.
            AudioBuffer audio =
                renderer.renderLayers(static_cast<unsigned>(std::atoi(std::string(args[i + 2]).c_str())));
            // Scaled by its peak so that a quiet part can be heard on its own. The level of the
            // solo file therefore says nothing about the part's place in the mix; --balance shows
            // that.
            Mastering::normalisePeak(audio, 0.8f);
            return save(audio, {"solo", ""}, 0.4, output / "solo.ogg") ? 0 : 1;
        }
        if (a == "--balance" && i + 1 < args.size())
            return printBalance(std::atoi(std::string(args[i + 1]).c_str()));
        if ((a == "--track" || a == "--sounds") && output.empty()) {
            std::fprintf(stderr, "ob-synth: %.*s needs --output DIR first\n", static_cast<int>(a.size()),
                         a.data());
            return 2;
        }
        if (a == "--track" && i + 1 < args.size())
            return writeTrack(output, std::atoi(std::string(args[i + 1]).c_str()));
        if (a == "--sounds") {
            std::vector<std::string_view> names;
            // Names run up to the next argument that starts with two dashes, so "--sounds a b
            // --output DIR" asks for a and b only.
            for (std::size_t j = i + 1; j < args.size() && !args[j].starts_with("--"); ++j)
                names.push_back(args[j]);
            return writeSounds(output, names);
        }
    }
    // Reached when no command ran. The exit code 2 sets wrong usage apart from 1, which means the
    // work itself failed.
    usage();
    return 2;
}
