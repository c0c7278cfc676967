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
    static constexpr int kLastTrack = 7;

    AudioSource* audioSource = nullptr;
    Text* musicText = nullptr;
    bool inMainMenu = true;
    GameObject* nextButton = nullptr;
    GameObject* prevButton = nullptr;
    std::vector<std::string> audioClips;
    Slider* musicVolumeSlider = nullptr;
    AudioClip* currentSong = nullptr;
    int index = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void StartGame();
    void EndGame();
    void PlayNext();
    void PlayPrevious();
    void SetMusicVolume();
    void LoadSong();

private:
    void playCurrent();

    std::string label_; // the track's label, built in place so a change of track allocates nothing
};

} // namespace ob::game
