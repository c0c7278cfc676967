#include "game/audio/MusicController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ob::game {

namespace {
constexpr float kPitchFollowsTimeScaleUntil = 1;

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void MusicController::onCreate() { registerInstance(this); }

void MusicController::onStart() {
    audioSource = gameObject().getComponent<AudioSource>();
    // Effects give way to the music: a cut track would make the playlist skip ahead.
    if (audioSource) audioSource->protectedVoice = true;
    if (nextButton)
        if (auto* button = nextButton->getComponent<Button>()) button->addClickListener([this] { PlayNext(); });
    if (prevButton)
        if (auto* button = prevButton->getComponent<Button>()) button->addClickListener([this] { PlayPrevious(); });
    setShown(nextButton, false);
    setShown(prevButton, false);
    // Every track is opened now, with its decoder kept for its first play, so that the first
    // change of track in play does not open a file and allocate a decoder mid-frame.
    for (const std::string& clip : audioClips)
        Resources::preload(clip);
    label_.reserve(64);
    LoadSong();
}

void MusicController::LoadSong() {
    currentSong = index >= 0 && index < static_cast<int>(audioClips.size())
                      ? Resources::load<AudioClip>(audioClips[static_cast<std::size_t>(index)])
                      : nullptr;
}

void MusicController::playCurrent() {
    if (!audioSource) return;
    audioSource->clip = currentSong;
    audioSource->play();
    // Every start of a track names it, skips included: the label never names a track not playing.
    if (currentSong && musicText) {
        label_.assign("Kestu - ");
        label_ += currentSong->name();
        musicText->setText(label_);
    }
}

void MusicController::onFrame() {
    if (!audioSource) return;
    if (Time::realtimeSinceStartup() < kPitchFollowsTimeScaleUntil) audioSource->pitch = Time::timeScale();
    if (audioSource->isPlaying()) return;
    if (!inMainMenu) index = index >= kLastTrack ? 1 : index + 1;
    LoadSong();
    playCurrent();
}

void MusicController::StartGame() {
    inMainMenu = false;
    index = Random::roundToInt(Random::range(1.f, static_cast<float>(kLastTrack)));
    setShown(prevButton, true);
    setShown(nextButton, true);
    LoadSong();
    playCurrent();
}

void MusicController::PlayNext() {
    index = index + 1 > kLastTrack ? 1 : index + 1;
    LoadSong();
    playCurrent();
}

void MusicController::PlayPrevious() {
    index = index - 1 < 1 ? kLastTrack : index - 1;
    LoadSong();
    playCurrent();
}

void MusicController::EndGame() {
    index = 0;
    LoadSong();
    setShown(nextButton, false);
    setShown(prevButton, false);
    playCurrent();
}

void MusicController::SetMusicVolume() {
    if (audioSource && musicVolumeSlider) audioSource->volume = musicVolumeSlider->value();
}

} // namespace ob::game
