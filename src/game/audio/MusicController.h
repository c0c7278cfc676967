// The background music: the menu track repeats; a game starts a random game track and the game
// tracks follow each other in a cycle; two buttons skip, a slider sets the volume, a label names
// the track.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

#include <string>
#include <vector>

namespace ob {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
} // namespace ob

namespace ob::game {

class MusicController : public Component, public SingleInstance<MusicController> {
public:
    // Track 0 is the menu's; 1..kLastTrack are the game's.
    static constexpr int kLastTrack = 7;

    struct Tuning {
        std::vector<std::string> audioClips; // the tracks' clip paths, by index 0..kLastTrack
        bool startsInMainMenu = true; // false: the game tracks cycle from the first frame
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        Text* musicText = nullptr; // the label that names the playing track
        GameObject* nextButton = nullptr; // the skip buttons, shown only in a game
        GameObject* previousButton = nullptr;
        Slider* musicVolumeSlider = nullptr; // 0..1, the music's volume
    };
    Wiring wiring;

    // The music's AudioSource on its object, found at start.
    AudioSource* audioSource() const { return audioSource_; }
    // The menu's track repeats until a game starts; then the game tracks cycle.
    bool inMainMenu() const { return inMainMenu_; }
    // The track playing or about to, 0..kLastTrack, and its clip (null if it failed to load).
    int index() const { return index_; }
    AudioClip* currentSong() const { return currentSong_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void startGame();
    void endGame();
    void playNext();
    void playPrevious();
    void setMusicVolume();
    void loadSong();
    // Plays a track of the game's cycle now, as a skip does; the cycle goes on from it.
    void playTrack(int track);

private:
    void playCurrent();

    AudioSource* audioSource_ = nullptr;
    bool inMainMenu_ = true;
    AudioClip* currentSong_ = nullptr;
    int index_ = 0;

    std::string label_; // the track's label, built in place so a change of track allocates nothing
};

} // namespace ob::game
