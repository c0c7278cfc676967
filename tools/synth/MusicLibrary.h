// The eight music tracks of the game: track 0 for the menu, tracks 1 to 7 for play.
#pragma once

#include "SongPlan.h"

namespace ob::synth {

class MusicLibrary {
public:
    static constexpr int TrackCount = 8;
    // The plan of a track, 0 .. TrackCount - 1.
    static SongPlan track(int index);

private:
    static SongPlan slowBloom();
    static SongPlan solarDrift();
    static SongPlan ionRain();
    static SongPlan cometChase();
    static SongPlan seedRunner();
    static SongPlan nebulaHeart();
    static SongPlan starfallRun();
    static SongPlan lastLight();
};

} // namespace ob::synth
