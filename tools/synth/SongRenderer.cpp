// The sequencer. Notes are rendered one at a time straight into shared buses (dry mix, echo
// send, room send); the kick's pumping is a precomputed gain curve every pumped note reads.
#include "SongRenderer.h"

#include "DrumKit.h"
#include "Instrument.h"
#include "LoudnessTargets.h"
#include "Mastering.h"
#include "OnePoleFilter.h"
#include "Oscillator.h"
#include "RandomSource.h"
#include "Reverb.h"
#include "SongPlan.h"
#include "StateVariableFilter.h"
#include "StereoDelay.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ob::synth {

namespace {

// Renders a song plan to stereo audio on a grid of sixteenth steps. The constructor places the
// sections on that grid; renderRaw then runs the parts one after another, each walking the
// sections, skipping those where its layer is off, and using stepTime, chordAt and brightness to
// place and shape notes. The kick gain curve has to exist before the pitched parts play, and the
// sends have to be full before the echo and the room are run. A full render is mastered at the
// end, while a render of chosen layers is returned as mixed.
constexpr int StepsPerBar = 16;

// A symbol other than the three hits counts as a rest, so spaces or typing slips in a pattern are
// silent.
float hitVelocity(char symbol) {
    switch (symbol) {
    case 'x':
        return 1.0f;
    case 'o':
        return 0.7f;
    case 'g':
        return 0.4f;
    default:
        return 0.0f;
    }
}

// Patterns wrap at their own length: a 16-character line repeats each bar and a 32-character one
// every two bars, so step 40 reads character 8 in both. An empty line is a rest, which also keeps
// the modulo away from zero.
char at(const std::string& line, long step) {
    if (line.empty()) return '.';
    return line[static_cast<std::size_t>(step % static_cast<long>(line.size()))];
}

// Adds a one-shot at a playback rate (1 = as recorded), interpolating between samples.
void addResampled(AudioBuffer& mix, const std::vector<float>& sample, std::size_t offset, float rate,
                  float gain, float pan, std::vector<float>& scratch) {
    // A higher rate gives a shorter and higher sound: 1000 samples at rate 1.6 become 625. The
    // rate must be above zero. The caller's scratch buffer is resized here, so one buffer can
    // serve a whole run of hits.
    const std::size_t count = static_cast<std::size_t>(static_cast<float>(sample.size()) / rate);
    scratch.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float position = static_cast<float>(i) * rate;
        const std::size_t index = static_cast<std::size_t>(position);
        const float fraction = position - static_cast<float>(index);
        // Both reads are clamped to the last sample, because the index after the final position
        // may lie past the end.
        const float a = sample[std::min(index, sample.size() - 1)];
        const float b = sample[std::min(index + 1, sample.size() - 1)];
        scratch[i] = a + (b - a) * fraction;
    }
    mix.addPanned(scratch.data(), count, offset, gain, pan);
}

void addToSend(std::vector<float>& send, const std::vector<float>& sample, std::size_t offset, float gain) {
    // This check has to come before the subtraction below, which is unsigned and would wrap for an
    // offset past the end. Samples that run over the end of the bus are cut.
    if (offset >= send.size()) return;
    const std::size_t n = std::min(sample.size(), send.size() - offset);
    for (std::size_t i = 0; i < n; ++i)
        send[offset + i] += sample[i] * gain;
}

} // namespace

// The shared buffers of one render, all with the same frame count, so one frame offset is valid in
// the mix, both sends and the gain curve. The curve starts at 1, which leaves notes at full level
// until duckForKicks lowers it.
struct SongRenderer::Buses {
    AudioBuffer mix;
    std::vector<float> reverb;
    std::vector<float> delay;
    std::vector<float> duck;

    explicit Buses(std::size_t frames)
        : mix(2, frames), reverb(frames, 0.0f), delay(frames, 0.0f), duck(frames, 1.0f) {}
    std::size_t frameAt(double seconds) const {
        // Negative times are raised to zero before the cast, since a negative value can't be
        // converted to an unsigned frame index.
        return static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate);
    }
};

// A step is a quarter of a beat: at tempo 120 it lasts 60 / 120 / 4 = 0.125 seconds. The tempo
// must not be zero.
SongRenderer::SongRenderer(const SongPlan& plan)
    : plan_(plan), scale_(plan.root, plan.mode), stepSeconds_(60.0 / plan.tempo / 4.0) {
    long step = 0;
    for (const Section& section : plan_.sections) {
        sectionStartStep_.push_back(step);
        step += static_cast<long>(section.bars) * StepsPerBar;
    }
    // One extra entry holds the end of the song, so sections of 4 and 8 bars give 0, 64, 192.
    // Thanks to it back() is valid even for a plan without sections, and the end of section s can
    // be read as entry s + 1.
    sectionStartStep_.push_back(step);
}

int SongRenderer::totalBars() const {
    return static_cast<int>(sectionStartStep_.back() / StepsPerBar);
}

double SongRenderer::stepTime(long step) const {
    // Only odd steps are delayed. At tempo 120 with swing 0.2, step 1 moves from 0.125 to 0.15
    // seconds while step 2 stays at 0.25. Sections start on multiples of 16, so their downbeats
    // don't move.
    const double swing = (step % 2 == 1) ? plan_.swing * stepSeconds_ : 0.0;
    return static_cast<double>(step) * stepSeconds_ + swing;
}

// Each chord lasts chordBars bars and the progression loops within the section. With roots {0, 5,
// 2, 4} and chordBars 2, bar 9 gives index 4 % 4 = 0, the first chord again. An empty progression
// stays on degree 0, but section.progression itself must be a valid index.
int SongRenderer::chordAt(const Section& section, int barInSection) const {
    const auto& progression = plan_.progressions[static_cast<std::size_t>(section.progression)];
    if (progression.empty()) return 0;
    const int index = (barInSection / std::max(1, plan_.chordBars)) % static_cast<int>(progression.size());
    return progression[static_cast<std::size_t>(index)];
}

float SongRenderer::brightness(const Section& section, double progress) const {
    // Progress is clamped because the last pad chord of a section asks for the brightness at its
    // uncut end, which can lie beyond the section.
    return section.brightnessStart + (section.brightnessEnd - section.brightnessStart) *
                                         static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

// Chords move by the smallest steps, as a keyboard player would voice them, around a centre.
std::vector<int> SongRenderer::voicing(int chordRoot, int centre, std::vector<int>& previous) const {
    const int size = plan_.sevenths ? 4 : 3;
    std::vector<int> best;
    int bestCost = 1 << 30;
    // Tries each inversion in four octave positions, 12 candidates for a triad and 16 for a
    // seventh chord, and keeps the cheapest.
    for (int inversion = 0; inversion < size; ++inversion) {
        for (int shift = -2; shift <= 1; ++shift) {
            std::vector<int> notes;
            for (int i = 0; i < size; ++i) {
                const int k = (i + inversion) % size;
                // Chord tones that wrap round go up an octave: inversion 1 of a triad on degree 0
                // uses degrees 2, 4 and 7.
                const int octave = (i + inversion) / size;
                notes.push_back(scale_.note(chordRoot + 2 * k + 7 * (octave + shift)));
            }
            std::sort(notes.begin(), notes.end());
            const int mean = std::accumulate(notes.begin(), notes.end(), 0) / size;
            // The cost is twice the distance of the mean from the centre plus the total movement
            // of the voices. With root 57 in Aeolian and centre 61, going from 57, 60, 64 to the
            // chord on degree 5 picks 57, 60, 65: the mean is 60, so 2 for the centre and 1 for
            // the one voice that moves. Without a previous chord only the centre counts.
            int cost = std::abs(mean - centre) * 2;
            if (previous.size() == notes.size())
                for (std::size_t i = 0; i < notes.size(); ++i)
                    cost += std::abs(notes[i] - previous[i]);
            if (cost < bestCost) {
                bestCost = cost;
                best = notes;
            }
        }
    }
    // The choice is stored for the next call, so a caller has to pass the same vector through a
    // run of chords and keep a separate one for each instrument.
    previous = best;
    return best;
}

// Phrases are cached by melody and progression, so sections that share both play the same tune
// again. A new phrase is written over the chords of at least eight bars, or of the whole
// progression when that is longer.
const std::vector<MelodyNote>& SongRenderer::melody(const Section& section) {
    const auto key = std::make_pair(section.melody, section.progression);
    auto found = melodies_.find(key);
    if (found != melodies_.end()) return found->second;
    const auto& progression = plan_.progressions[static_cast<std::size_t>(section.progression)];
    std::vector<int> chords;
    const int bars = std::max(8, static_cast<int>(progression.size()) * std::max(1, plan_.chordBars));
    for (int bar = 0; bar < bars; ++bar)
        chords.push_back(chordAt(section, bar));
    // A melody index past the end falls back to the last style. The seed still uses the index as
    // given, so such a section has a seed of its own. The list of styles must not be empty, or
    // size() - 1 would wrap.
    const std::size_t styleIndex =
        std::min<std::size_t>(static_cast<std::size_t>(section.melody), plan_.melodies.size() - 1);
    MelodyWriter writer(plan_.melodies[styleIndex], plan_.seed * 7919u +
                                                        static_cast<std::uint64_t>(section.melody) * 104729u +
                                                        static_cast<std::uint64_t>(section.progression));
    return melodies_.emplace(key, writer.write(chords)).first->second;
}

// Writes the dip that each kick makes in the gain curve. It goes by the layers of the section and
// not by those requested, so a render of the bass alone still pumps as it does in the full track.
void SongRenderer::duckForKicks(Buses& buses) const {
    if (plan_.sidechain <= 0.0f) return;
    // The recovery constant is 0.22 of a beat, 0.11 seconds at tempo 120. The window covers five
    // of these, after which less than one percent of the dip is left and the curve can stop
    // without an audible jump.
    const double recovery = stepSeconds_ * 4.0 * 0.22;
    const std::size_t window = static_cast<std::size_t>(recovery * 5.0 * SampleRate);
    const std::size_t dip = static_cast<std::size_t>(0.004 * SampleRate);
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        if (!(section.layers & Layer::Kick) || plan_.drums.empty()) continue;
        const DrumPattern& pattern = plan_.drums[static_cast<std::size_t>(section.drums)];
        for (long step = 0; step < static_cast<long>(section.bars) * StepsPerBar; ++step) {
            const float velocity = hitVelocity(at(pattern.kick, step));
            // Ghost hits at 0.4 don't pump. A medium hit with sidechain 0.5 has a depth of 0.35,
            // so the gain falls to 0.65.
            if (velocity < 0.5f) continue;
            const std::size_t start = buses.frameAt(stepTime(sectionStartStep_[s] + step));
            const float depth = plan_.sidechain * velocity;
            for (std::size_t i = 0; i < window && start + i < buses.duck.size(); ++i) {
                const double t = static_cast<double>(i) / SampleRate;
                // The gain falls in a straight line over 4 milliseconds, which avoids a click, and
                // then recovers exponentially.
                const float shape = i < dip ? static_cast<float>(i) / static_cast<float>(dip)
                                            : static_cast<float>(std::exp(-(t - 0.004) / recovery));
                // Taking the minimum keeps overlapping dips from adding up: a second kick during
                // the recovery pulls the gain down to its own depth and no further.
                buses.duck[start + i] = std::min(buses.duck[start + i], 1.0f - depth * shape);
            }
        }
    }
}

void SongRenderer::playDrums(Buses& buses, const DrumKit& kit, unsigned layers) const {
    RandomSource random(plan_.seed ^ 0xD7u);
    std::vector<float> scratch;
    const Mix& mix = plan_.mix;
    // A low boom under the crash marks the start of a big section.
    std::vector<float> boom(static_cast<std::size_t>(1.2 * SampleRate));
    {
        float phase = 0.0f;
        for (std::size_t i = 0; i < boom.size(); ++i) {
            const float t = static_cast<float>(i) / SampleRate;
            // The frequency glides from 68 Hz down towards 38 Hz, so the phase is summed sample by
            // sample in cycles; multiplying the time by the current frequency would give the wrong
            // pitch.
            phase += (38.0f + 30.0f * std::exp(-t / 0.08f)) / SampleRate;
            boom[i] = Oscillator::sine(phase) * std::exp(-t / 0.3f) * std::min(1.0f, t / 0.002f);
        }
    }
    int variant = 0;
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        const unsigned on = section.layers & layers;
        const long firstStep = sectionStartStep_[s];
        // This tests the requested layers only, and comes before the skip below, so a section
        // without drums can still open with a crash.
        if (section.crash && (layers & Layer::Kick)) {
            const std::size_t offset = buses.frameAt(stepTime(firstStep));
            buses.mix.addPanned(kit.sound(DrumSound::Crash).data(), kit.sound(DrumSound::Crash).size(),
                                offset, mix.crash, 0.3f);
            addToSend(buses.reverb, kit.sound(DrumSound::Crash), offset, mix.crash * 0.3f);
            buses.mix.addPanned(boom.data(), boom.size(), offset, mix.kick * 0.5f, 0.0f);
        }
        if (plan_.drums.empty() || !(on & Layer::AllDrums)) continue;
        const DrumPattern& pattern = plan_.drums[static_cast<std::size_t>(section.drums)];
        const long steps = static_cast<long>(section.bars) * StepsPerBar;
        // A fill takes the last eight steps, half a bar: in an 8-bar section it runs from step 120
        // to 127. Without a fill the limit equals the step count and is never reached.
        const long fillFrom = section.fill != FillKind::None ? steps - 8 : steps;
        for (long step = 0; step < steps; ++step) {
            const std::size_t offset = buses.frameAt(stepTime(firstStep + step));
            const float human = 0.92f + 0.08f * random.uniform();
            // The random level and the sample variant move on at each step, hit or rest, so
            // changing one character of a pattern leaves the variation of later hits as it was.
            variant = (variant + 1) % DrumKit::Variants;
            auto hit = [&](DrumSound sound, float level, float pan, float send, char symbol) {
                const float velocity = hitVelocity(symbol);
                if (velocity <= 0.0f) return;
                const auto& sample = kit.sound(sound, variant);
                const float gain = level * velocity * human;
                buses.mix.addPanned(sample.data(), sample.size(), offset, gain, pan);
                if (send > 0.0f) addToSend(buses.reverb, sample, offset, gain * send);
            };
            const Sends& sends = plan_.sends;
            const bool inFill = step >= fillFrom;
            if (on & Layer::Kick) hit(DrumSound::Kick, mix.kick, 0.0f, 0.0f, at(pattern.kick, step));
            // The written snare and clap make way for the fill, while kick, hats and groove carry
            // on beneath it.
            if ((on & Layer::Snare) && !inFill) {
                hit(DrumSound::Snare, mix.snare, 0.05f, sends.snare, at(pattern.snare, step));
                hit(DrumSound::Clap, mix.snare * 0.8f, -0.05f, sends.snare, at(pattern.clap, step));
            }
            if (on & Layer::Hats) {
                hit(DrumSound::ClosedHat, mix.hats, 0.25f, sends.drums, at(pattern.closedHat, step));
                hit(DrumSound::OpenHat, mix.hats * 0.8f, 0.3f, sends.drums, at(pattern.openHat, step));
            }
            if (on & Layer::Groove) {
                hit(DrumSound::Ride, mix.groove * 0.8f, 0.4f, sends.drums, at(pattern.ride, step));
                hit(DrumSound::Rim, mix.groove * 0.8f, -0.35f, sends.snare, at(pattern.rim, step));
                hit(DrumSound::Shaker, mix.groove, -0.4f, sends.drums, at(pattern.shaker, step));
                hit(DrumSound::Perc, mix.groove, (step % 8 < 4) ? -0.3f : 0.3f, sends.snare,
                    at(pattern.perc, step));
            }
            if (inFill && (on & Layer::Snare)) {
                // The level climbs from 0.35 on the first fill step to 1.0 on the eighth.
                const float rise = 0.35f + 0.65f * static_cast<float>(step - fillFrom) / 7.0f;
                if (section.fill == FillKind::SnareRoll) {
                    hit(DrumSound::Snare, mix.snare * rise, 0.05f, sends.snare, 'x');
                } else if (step % 2 == 0 || step == steps - 1) {
                    // Toms fall on fill steps 0, 2, 4, 6 and 7. The rate drops from 1.6 to 0.76,
                    // so they descend in pitch, while the pan travels from 0.5 to -0.48.
                    const float rate = 1.6f - 0.12f * static_cast<float>(step - fillFrom);
                    const auto& tom = kit.sound(DrumSound::Tom, variant);
                    const float pan = 0.5f - 0.14f * static_cast<float>(step - fillFrom);
                    addResampled(buses.mix, tom, offset, rate, mix.snare * 0.9f * rise, pan, scratch);
                    addToSend(buses.reverb, tom, offset, mix.snare * 0.2f);
                }
            }
        }
    }
}

void SongRenderer::playBass(Buses& buses, unsigned layers) const {
    // Each instrument adds a different offset to the plan's seed, so no two of them are built from
    // the same one. Changing an offset changes the seed of that part alone.
    Instrument bass(plan_.bass, plan_.seed + 11u);
    bass.calibrate(static_cast<float>(plan_.root + 12 * plan_.bassOctave));
    const std::string& line = plan_.bassLine;
    const long lineSteps = std::max<long>(1, static_cast<long>(line.size()));
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        if (!(section.layers & layers & Layer::Bass)) continue;
        const long steps = static_cast<long>(section.bars) * StepsPerBar;
        for (long step = 0; step < steps; ++step) {
            const char symbol = line[static_cast<std::size_t>(step % lineSteps)];
            if (symbol == '.' || symbol == '-') continue;
            // Counts the holds after the note: "R--." has two ties and lasts three steps. Holds
            // may cross a bar line or the end of the pattern but stop at the end of the section. A
            // '-' with no note before it in the section is silent.
            long ties = 0;
            while (step + ties + 1 < steps &&
                   line[static_cast<std::size_t>((step + ties + 1) % lineSteps)] == '-')
                ++ties;
            const int bar = static_cast<int>(step / StepsPerBar);
            int root = chordAt(section, bar);
            if (root >= 5) root -= 7; // keep the bass near the key's root
            int degree = root;
            switch (symbol) {
            case 'O':
                degree = root + 7;
                break;
            case 'L':
                degree = root - 7;
                break;
            case '5':
                degree = root + 4;
                break;
            case '3':
                degree = root + 2;
                break;
            case '7':
                degree = root + 6;
                break;
            case 'A': {
                // The next chord comes from this section's own looping progression, even in its
                // last bar. It is folded like the root so that the two compare in the same
                // register. A higher target is approached from a step below, otherwise from a step
                // above: root 0 to 3 plays degree 2, and 3 to 0 plays degree 1.
                int next = chordAt(section, bar + 1);
                if (next >= 5) next -= 7;
                degree = next + (next > root ? -1 : 1);
                break;
            }
            default:
                break;
            }
            const double start = stepTime(sectionStartStep_[s] + step);
            // Both ends go through stepTime, so swing changes the length as well as the start. The
            // factor 0.9 leaves a small gap before the next note.
            const double end = stepTime(sectionStartStep_[s] + step + ties + 1);
            Note note;
            note.start = start;
            note.length = (end - start) * 0.9;
            note.pitch = static_cast<float>(scale_.note(degree) + 12 * plan_.bassOctave);
            note.velocity = ((step % 4 == 0) ? 1.0f : 0.85f) * plan_.mix.bass;
            const double progress = static_cast<double>(step) / static_cast<double>(steps);
            note.brightness = brightness(section, progress);
            note.brightnessEnd = note.brightness;
            // The bass goes to the dry mix only, with no echo or room, and follows the kick's gain
            // curve.
            bass.play(note, {&buses.mix, nullptr, 0.0f, nullptr, 0.0f, &buses.duck});
        }
    }
}

void SongRenderer::playChords(Buses& buses, unsigned layers) const {
    Instrument pad(plan_.pad, plan_.seed + 23u);
    Instrument stab(plan_.stab, plan_.seed + 29u);
    pad.calibrate(static_cast<float>(plan_.root + 12 * plan_.padOctave));
    stab.calibrate(static_cast<float>(plan_.root + 12 * plan_.padOctave + 5));
    // These memories outlive the section loop, so the voices also move smoothly from one section
    // into the next.
    std::vector<int> padVoicing;
    std::vector<int> stabVoicing;
    // A little above the root keeps chords out of the bass's way.
    const int centre = plan_.root + 12 * plan_.padOctave + 4;
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        const long steps = static_cast<long>(section.bars) * StepsPerBar;
        const long chordSteps = static_cast<long>(std::max(1, plan_.chordBars)) * StepsPerBar;
        if (section.layers & layers & Layer::Pad) {
            for (long step = 0; step < steps; step += chordSteps) {
                const int root = chordAt(section, static_cast<int>(step / StepsPerBar));
                const double start = stepTime(sectionStartStep_[s] + step);
                // A chord that would run past the section is cut at its end, as when two-bar
                // chords fill an odd number of bars.
                const double end = stepTime(sectionStartStep_[s] + std::min(steps, step + chordSteps));
                const auto notes = voicing(root, centre, padVoicing);
                for (std::size_t v = 0; v < notes.size(); ++v) {
                    Note note;
                    note.start = start;
                    note.length = end - start - 0.03;
                    note.pitch = static_cast<float>(notes[v]);
                    note.velocity = plan_.mix.pad;
                    // Spreads the voices from low on the left to high on the right: -0.25, 0 and
                    // 0.25 for a triad. A voicing has three or four notes, so the divisor is never
                    // zero.
                    note.pan = (static_cast<float>(v) / static_cast<float>(notes.size() - 1) - 0.5f) * 0.5f;
                    note.brightness = brightness(section, static_cast<double>(step) / steps);
                    // The end brightness equals the start brightness of the next chord in the
                    // section, so the filter sweep runs on without steps.
                    note.brightnessEnd = brightness(section, static_cast<double>(step + chordSteps) / steps);
                    pad.play(note, {&buses.mix, &buses.reverb, plan_.sends.pad, nullptr, 0.0f, &buses.duck});
                }
            }
        }
        if (section.layers & layers & Layer::Stab) {
            const std::string& rhythm = plan_.stabRhythm;
            for (long step = 0; step < steps; ++step) {
                // Only 'x' and 'o' trigger a stab; a ghost symbol is passed over here.
                if (at(rhythm, step) != 'x' && at(rhythm, step) != 'o') continue;
                const int root = chordAt(section, static_cast<int>(step / StepsPerBar));
                const auto notes = voicing(root, centre + 5, stabVoicing);
                for (std::size_t v = 0; v < notes.size(); ++v) {
                    Note note;
                    note.start = stepTime(sectionStartStep_[s] + step);
                    note.length = stepSeconds_ * 0.9;
                    note.pitch = static_cast<float>(notes[v]);
                    note.velocity = hitVelocity(at(rhythm, step)) * plan_.mix.stab;
                    note.pan = (static_cast<float>(v) / static_cast<float>(notes.size() - 1) - 0.5f) * 0.6f;
                    note.brightness = brightness(section, static_cast<double>(step) / steps);
                    note.brightnessEnd = note.brightness;
                    stab.play(note, {&buses.mix, &buses.reverb, plan_.sends.stab, &buses.delay,
                                     plan_.sends.stabDelay, &buses.duck});
                }
            }
        }
    }
}

void SongRenderer::playArpeggio(Buses& buses, unsigned layers) const {
    Instrument arp(plan_.arp, plan_.seed + 31u);
    arp.calibrate(static_cast<float>(plan_.root + 12 * plan_.arpOctave + 7));
    const int size = plan_.sevenths ? 4 : 3;
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        if (!(section.layers & layers & Layer::Arp)) continue;
        const long steps = static_cast<long>(section.bars) * StepsPerBar;
        int index = 0;
        int lastRoot = -100;
        for (long step = 0; step < steps; ++step) {
            const int bar = static_cast<int>(step / StepsPerBar);
            int root = chordAt(section, bar);
            // The figure starts again from its lowest tone when the chord changes and every two
            // bars.
            if (root != lastRoot || step % (StepsPerBar * 2) == 0) index = 0;
            // The root has to be stored before it is folded below. Otherwise a root of 5 would be
            // compared with -2, look like a new chord on each step and hold the figure on its
            // first tone.
            lastRoot = root;
            if (at(plan_.arpRhythm, step) != 'x' && at(plan_.arpRhythm, step) != 'o') continue;
            if (root >= 4) root -= 7;
            std::vector<int> tones;
            for (int octave = 0; octave < plan_.arpSpan; ++octave)
                for (int k = 0; k < size; ++k)
                    tones.push_back(root + 2 * k + 7 * octave);
            // Closes the figure with the root on top. A triad over two octaves from root 0 gives
            // degrees 0, 2, 4, 7, 9, 11 and 14.
            tones.push_back(root + 7 * plan_.arpSpan);
            const int count = static_cast<int>(tones.size());
            int position = index;
            if (plan_.arpUpDown && count > 1) {
                // The cycle leaves out the repeat of the top and bottom tones. Seven tones make a
                // cycle of 12: index 6 is the top, index 7 maps to 12 - 7 = 5, and index 12 is the
                // bottom again.
                const int cycle = 2 * (count - 1);
                position = index % cycle;
                if (position >= count) position = cycle - position;
            } else {
                position = index % count;
            }
            // Advances on sounding steps only, so rests in the rhythm don't skip tones.
            ++index;
            Note note;
            note.start = stepTime(sectionStartStep_[s] + step);
            note.length = stepSeconds_ * plan_.arpGate;
            note.pitch = static_cast<float>(scale_.note(tones[static_cast<std::size_t>(position)]) +
                                            12 * plan_.arpOctave);
            note.velocity =
                hitVelocity(at(plan_.arpRhythm, step)) * ((step % 4 == 0) ? 1.0f : 0.8f) * plan_.mix.arp;
            // The pan swings once every 64 steps, or four bars. It uses the step within the song,
            // so the movement doesn't jump where sections meet.
            note.pan = 0.35f * Oscillator::sine(static_cast<float>(sectionStartStep_[s] + step) / 64.0f);
            note.brightness = brightness(section, static_cast<double>(step) / steps);
            note.brightnessEnd = note.brightness;
            arp.play(note, {&buses.mix, &buses.reverb, plan_.sends.arp, &buses.delay, plan_.sends.arpDelay,
                            &buses.duck});
        }
    }
}

void SongRenderer::playLead(Buses& buses, unsigned layers) {
    Instrument lead(plan_.lead, plan_.seed + 37u);
    Instrument harmony(plan_.harmony, plan_.seed + 41u);
    lead.calibrate(static_cast<float>(plan_.root + 12 * plan_.leadOctave + 2));
    harmony.calibrate(static_cast<float>(plan_.root + 12 * plan_.leadOctave));
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        const unsigned on = section.layers & layers;
        if (!(on & (Layer::Lead | Layer::Harmony))) continue;
        const auto& phrase = melody(section);
        if (phrase.empty()) continue;
        // This has to match the number of bars for which melody() writes a phrase. If the two
        // differed, repeats would overlap or leave gaps.
        const long phraseSteps =
            std::max(8, static_cast<int>(
                            plan_.progressions[static_cast<std::size_t>(section.progression)].size()) *
                            std::max(1, plan_.chordBars)) *
            StepsPerBar;
        const long steps = static_cast<long>(section.bars) * StepsPerBar;
        const int octave = 12 * (plan_.leadOctave + section.leadOctave);
        for (long repeat = 0; repeat * phraseSteps < steps; ++repeat) {
            for (const MelodyNote& m : phrase) {
                const long step = repeat * phraseSteps + m.step;
                // Leaves the phrase at the first note beyond the section, which relies on the
                // notes being in step order. A 4-bar section thus plays the first half of an 8-bar
                // phrase.
                if (step >= steps) break;
                const long endStep = std::min(steps, step + m.steps);
                Note note;
                note.start = stepTime(sectionStartStep_[s] + step);
                note.length = (stepTime(sectionStartStep_[s] + endStep) - note.start) * 0.92;
                note.pitch = static_cast<float>(scale_.note(m.degree) + octave);
                note.velocity = m.velocity * plan_.mix.lead;
                note.brightness = brightness(section, static_cast<double>(step) / steps);
                note.brightnessEnd = note.brightness;
                if (on & Layer::Lead)
                    lead.play(note, {&buses.mix, &buses.reverb, plan_.sends.lead, &buses.delay,
                                     plan_.sends.leadDelay, nullptr});
                if (on & Layer::Harmony) {
                    Note under = note;
                    // Two degrees down is a third within the scale, three or four semitones
                    // depending on the note: with root 57 in Aeolian, 60 is paired with 57 but 64
                    // with 60. Subtracting a fixed number of semitones would leave the key.
                    under.pitch = static_cast<float>(scale_.note(m.degree - 2) + octave);
                    under.pan = -0.25f;
                    under.velocity = m.velocity * plan_.mix.harmony;
                    harmony.play(under, {&buses.mix, &buses.reverb, plan_.sends.lead, &buses.delay,
                                         plan_.sends.leadDelay, nullptr});
                }
            }
        }
    }
}

void SongRenderer::playRisers(Buses& buses, unsigned layers) const {
    // Risers have no layer of their own and are rendered with the pads. The layers of the section
    // itself don't matter.
    if (!(layers & Layer::Pad)) return;
    RandomSource random(plan_.seed ^ 0x5151u);
    for (std::size_t s = 0; s < plan_.sections.size(); ++s) {
        const Section& section = plan_.sections[s];
        if (section.riserBars <= 0) continue;
        const long endStep = sectionStartStep_[s + 1];
        // A riser longer than its section is cut to start with it, so it can't spill into the one
        // before.
        const long startStep =
            std::max(sectionStartStep_[s], endStep - static_cast<long>(section.riserBars) * StepsPerBar);
        const std::size_t from = buses.frameAt(stepTime(startStep));
        const std::size_t to = std::min(buses.mix.frames(), buses.frameAt(stepTime(endStep)));
        if (to <= from) continue;
        StateVariableFilter left(FilterMode::BandPass);
        StateVariableFilter right(FilterMode::BandPass);
        const std::size_t length = to - from;
        const std::size_t fade = std::min<std::size_t>(length, SampleRate / 50);
        for (std::size_t i = 0; i < length; ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(length);
            if (i % 16 == 0) {
                // The cutoff rises exponentially from 300 to 9000, passing about 1643 halfway,
                // which sounds like an even climb. It is refreshed every 16 samples to save work.
                // The right side sits 7 percent higher and gets its own noise, which widens the
                // sound.
                const float cutoff = 300.0f * std::pow(30.0f, x);
                left.set(cutoff, 0.55f);
                right.set(cutoff * 1.07f, 0.55f);
            }
            float level = plan_.mix.riser * x * x;
            // The level is highest at the end, so the last 20 milliseconds taper off to avoid a
            // click on the downbeat.
            if (length - i < fade) level *= static_cast<float>(length - i) / static_cast<float>(fade);
            const float l = left.process(random.bipolar()) * level;
            const float r = right.process(random.bipolar()) * level;
            buses.mix.channel(0)[from + i] += l;
            buses.mix.channel(1)[from + i] += r;
            buses.reverb[from + i] += (l + r) * 0.4f;
        }
    }
}

// The track closes on the key's chord instead of stopping mid-phrase: a last downbeat (with a
// cymbal when the track has drums) and the tonic held while the music fades.
void SongRenderer::playEnding(Buses& buses, const DrumKit& kit, unsigned layers) const {
    const double at = stepTime(sectionStartStep_.back());
    const std::size_t offset = buses.frameAt(at);
    bool drums = false;
    for (const Section& section : plan_.sections)
        drums = drums || (section.layers & Layer::Kick);
    if (drums && (layers & Layer::Kick)) {
        const auto& crash = kit.sound(DrumSound::Crash);
        buses.mix.addPanned(crash.data(), crash.size(), offset, plan_.mix.crash, 0.3f);
        addToSend(buses.reverb, crash, offset, plan_.mix.crash * 0.3f);
        const auto& kick = kit.sound(DrumSound::Kick);
        buses.mix.addPanned(kick.data(), kick.size(), offset, plan_.mix.kick, 0.0f);
    }
    if (layers & Layer::Pad) {
        Instrument pad(plan_.pad, plan_.seed + 43u);
        pad.calibrate(static_cast<float>(plan_.root + 12 * plan_.padOctave));
        // With no previous chord the voicing depends on the centre alone, so the closing chord
        // doesn't change with the harmony before it.
        std::vector<int> none;
        const auto notes = voicing(0, plan_.root + 12 * plan_.padOctave + 4, none);
        for (std::size_t v = 0; v < notes.size(); ++v) {
            Note note;
            note.start = at;
            // The pad is held for half of the tail and the bass for 0.4 of it, 2 and 1.6 seconds
            // with the default of 4, which leaves room for their releases and the reverb.
            note.length = plan_.tailSeconds * 0.5;
            note.pitch = static_cast<float>(notes[v]);
            note.velocity = plan_.mix.pad;
            note.pan = (static_cast<float>(v) / static_cast<float>(notes.size() - 1) - 0.5f) * 0.5f;
            note.brightness = 0.6f;
            note.brightnessEnd = 0.3f;
            pad.play(note, {&buses.mix, &buses.reverb, plan_.sends.pad, nullptr, 0.0f, nullptr});
        }
    }
    if (layers & Layer::Bass) {
        Instrument bass(plan_.bass, plan_.seed + 47u);
        bass.calibrate(static_cast<float>(plan_.root + 12 * plan_.bassOctave));
        Note note;
        note.start = at;
        note.length = plan_.tailSeconds * 0.4;
        note.pitch = static_cast<float>(scale_.note(0) + 12 * plan_.bassOctave);
        note.velocity = plan_.mix.bass;
        note.brightness = 0.7f;
        note.brightnessEnd = 0.4f;
        bass.play(note, {&buses.mix});
    }
}

AudioBuffer SongRenderer::render() {
    return renderRaw(~0u, true);
}

AudioBuffer SongRenderer::renderLayers(unsigned layers) {
    return renderRaw(layers, false);
}

AudioBuffer SongRenderer::renderRaw(unsigned layers, bool master) {
    // The tail is part of the buffer, because the ending starts only after the last bar.
    const double length = stepTime(sectionStartStep_.back()) + plan_.tailSeconds;
    Buses buses(static_cast<std::size_t>(length * SampleRate));
    DrumKit kit(plan_.kit, plan_.seed * 3u + 1u);

    duckForKicks(buses);
    playDrums(buses, kit, layers);
    playBass(buses, layers);
    playChords(buses, layers);
    playArpeggio(buses, layers);
    playLead(buses, layers);
    playRisers(buses, layers);
    playEnding(buses, kit, layers);

    StereoDelay delay(
        {static_cast<float>(plan_.delayBeats * stepSeconds_ * 4.0), plan_.delayFeedback, 4000.0f});
    // The echo has to run before the room, as it also feeds the reverb send. With 0.75 beats at
    // tempo 120 the delay time is 0.375 seconds.
    delay.process(buses.delay, buses.mix, plan_.delayReturn, &buses.reverb, 0.3f);
    Reverb room(plan_.reverb);
    room.process(buses.reverb, buses.mix, plan_.reverbReturn);

    // Separate layers skip mastering, which would bring each to the same loudness and lose the
    // balance between them. The move is explicit because a member of a local object would
    // otherwise be copied on return.
    if (!master) return std::move(buses.mix);
    Mastering::removeDc(buses.mix);
    Mastering::addAir(buses.mix, 3000.0f, plan_.airDecibels);
    Mastering::masterToLoudness(buses.mix, LoudnessTargets::Track, LoudnessTargets::TrackMasteringCeiling,
                                0.004f, 0.15f);
    // The fade comes after the loudness stage, so no later gain change acts on it, and its end
    // part lasts as long as the tail.
    Mastering::fadeEdges(buses.mix, 0.02f, plan_.tailSeconds);
    return std::move(buses.mix);
}

} // namespace ob::synth
