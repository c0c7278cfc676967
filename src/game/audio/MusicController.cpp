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

void MusicController::onCreate() {
    registerInstance(this);
    inMainMenu_ = tuning.startsInMainMenu;
}

void MusicController::onStart() {
    audioSource_ = gameObject().getComponent<AudioSource>();
    // Effects give way to the music: a cut track would make the playlist skip ahead.
    if (audioSource_) audioSource_->protectedVoice = true;
    if (wiring.nextButton)
        if (auto* button = wiring.nextButton->getComponent<Button>())
            button->addClickListener([this] { playNext(); });
    if (wiring.previousButton)
        if (auto* button = wiring.previousButton->getComponent<Button>())
            button->addClickListener([this] { playPrevious(); });
    setShown(wiring.nextButton, false);
    setShown(wiring.previousButton, false);
    // Every track is opened now, with its decoder kept for its first play, so that the first
    // change of track in play does not open a file and allocate a decoder mid-frame.
    for (const std::string& clip : tuning.audioClips)
        Resources::preload(clip);
    label_.reserve(64);
    loadSong();
}

void MusicController::loadSong() {
    currentSong_ = index_ >= 0 && index_ < static_cast<int>(tuning.audioClips.size())
                       ? Resources::load<AudioClip>(tuning.audioClips[static_cast<std::size_t>(index_)])
                       : nullptr;
}

void MusicController::playCurrent() {
    if (!audioSource_) return;
    audioSource_->clip = currentSong_;
    audioSource_->play();
    // Every start of a track names it, skips included: the label never names a track not playing.
    if (currentSong_ && wiring.musicText) {
        label_.assign("Kestu - ");
        label_ += currentSong_->name();
        wiring.musicText->setText(label_);
    }
}

void MusicController::onFrame() {
    if (!audioSource_) return;
    if (Time::realtimeSinceStartup() < kPitchFollowsTimeScaleUntil) audioSource_->pitch = Time::timeScale();
    if (audioSource_->isPlaying()) return;
    if (!inMainMenu_) index_ = index_ >= kLastTrack ? 1 : index_ + 1;
    loadSong();
    playCurrent();
}

void MusicController::startGame() {
    inMainMenu_ = false;
    index_ = Random::roundToInt(Random::range(1.f, static_cast<float>(kLastTrack)));
    setShown(wiring.previousButton, true);
    setShown(wiring.nextButton, true);
    loadSong();
    playCurrent();
}

void MusicController::playTrack(int track) {
    inMainMenu_ = false;
    index_ = track;
    loadSong();
    playCurrent();
}

void MusicController::playNext() {
    index_ = index_ + 1 > kLastTrack ? 1 : index_ + 1;
    loadSong();
    playCurrent();
}

void MusicController::playPrevious() {
    index_ = index_ - 1 < 1 ? kLastTrack : index_ - 1;
    loadSong();
    playCurrent();
}

void MusicController::endGame() {
    index_ = 0;
    loadSong();
    setShown(wiring.nextButton, false);
    setShown(wiring.previousButton, false);
    playCurrent();
}

void MusicController::setMusicVolume() {
    if (audioSource_ && wiring.musicVolumeSlider) audioSource_->volume = wiring.musicVolumeSlider->value();
}

} // namespace ob::game
