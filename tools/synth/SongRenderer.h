// The sequencer: plays a SongPlan's sections bar by bar through its drum kit and instruments,
// then through the shared echo and room, and masters the result.
#pragma once

#include "AudioBuffer.h"
#include "MelodyWriter.h"
#include "Scale.h"

#include <map>
#include <utility>
#include <vector>

namespace ob::synth {

struct SongPlan;
struct Section;
class DrumKit;

class SongRenderer {
public:
    explicit SongRenderer(const SongPlan& plan);

    // The finished, mastered track.
    AudioBuffer render();
    // Only some layers (see Layer), unmastered, so their levels can be compared with each other.
    AudioBuffer renderLayers(unsigned layers);

    double barSeconds() const { return stepSeconds_ * 16.0; }
    int totalBars() const;

private:
    struct Buses;

    AudioBuffer renderRaw(unsigned layers, bool master);
    double stepTime(long step) const;
    int chordAt(const Section& section, int barInSection) const;
    float brightness(const Section& section, double progress) const;
    std::vector<int> voicing(int chordRoot, int centre, std::vector<int>& previous) const;
    const std::vector<MelodyNote>& melody(const Section& section);

    void duckForKicks(Buses& buses) const;
    void playDrums(Buses& buses, const DrumKit& kit, unsigned layers) const;
    void playBass(Buses& buses, unsigned layers) const;
    void playChords(Buses& buses, unsigned layers) const;
    void playArpeggio(Buses& buses, unsigned layers) const;
    void playLead(Buses& buses, unsigned layers);
    void playRisers(Buses& buses, unsigned layers) const;
    void playEnding(Buses& buses, const DrumKit& kit, unsigned layers) const;

    const SongPlan& plan_;
    Scale scale_;
    double stepSeconds_;
    std::vector<long> sectionStartStep_;
    std::map<std::pair<int, int>, std::vector<MelodyNote>> melodies_;
};

} // namespace ob::synth
