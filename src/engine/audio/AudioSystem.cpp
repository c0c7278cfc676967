// Voices, their owners and the per-frame drive of the backend; falls back to silence without a device.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <bit>

namespace ob {

namespace {

constexpr int kVoiceCount = 64;

// Alive exactly as long as the loader that holds it is registered, so a Resources::clearAll()
// is noticed and the loader added again.
std::weak_ptr<int>& installedLoader() {
    static std::weak_ptr<int> token;
    return token;
}

std::unique_ptr<AudioDevice> openBackend(AudioSystem::Backend backend, const std::string& deviceName) {
    if (backend == AudioSystem::Backend::OpenAl) {
        std::string error;
        if (auto device = OpenAlDevice::open(deviceName, kVoiceCount, error)) return device;
        Log::warning("No audio device: " + error +
                     ". The game goes on without sound; check the system's sound "
                     "output or start with sound off.");
    }
    return std::make_unique<SilentDevice>(kVoiceCount);
}

} // namespace

AudioSystem::AudioSystem(Backend backend, const std::string& deviceName)
    : AudioSystem(openBackend(backend, deviceName)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    if (!device_) device_ = std::make_unique<SilentDevice>(kVoiceCount);
    placesVoices_ = !device_->silent();
    if (instance_) Log::warning("A second AudioSystem was created while one exists; the newest one is used.");
    instance_ = this;
    voices_.resize(static_cast<std::size_t>(device_->voiceCount()));
    generations_.resize(voices_.size());
    busy_.resize((voices_.size() + 63) / 64);
    listeners_.reserve(8);
    installResourceLoader();
    adoptLiveListeners();
}

AudioSystem::~AudioSystem() {
    forEachBusyVoice([this](std::size_t i) { release(static_cast<int>(i)); });
    if (instance_ == this) instance_ = nullptr;
    // The engine must not call a system that no longer exists.
    if (Engine* engine = Engine::current()) engine->removeSystem(*this);
}

void AudioSystem::installResourceLoader() {
    if (!installedLoader().expired()) return;
    auto token = std::make_shared<int>(0);
    installedLoader() = token;
    Resources::addLoader(
        [token](std::string_view path) -> std::shared_ptr<Resource> { return AudioClip::loadAsset(path); });
}

bool AudioSystem::silent() const {
    return device_->silent();
}

void AudioSystem::setMuted(bool muted) {
    muted_ = muted;
    device_->setMuted(muted);
}

void AudioSystem::setPaused(bool paused) {
    paused_ = paused;
    device_->setPaused(paused);
}

int AudioSystem::playingVoiceCount() const {
    int count = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].owner && device_->isPlaying(static_cast<int>(i))) ++count;
    return count;
}

void AudioSystem::frameBegin() {
    // Playback time is counted here, for the frame just begun: a sound started during the last
    // frame's hooks began at that frame's time, and this frame's hooks see it where it is now.
    configureVoices();
    device_->advance(Time::unscaledDeltaTime());
    releaseEndedVoices();
}

void AudioSystem::lateFrame() {
    // After the frame hooks, so this frame's pitch, volume and positions are heard at once.
    configureVoices();
    device_->update();
    releaseEndedVoices();
}

bool AudioSystem::startVoice(AudioSource& owner, const AudioClip& clip, bool oneShot, float volumeScale) {
    if (!oneShot) stopVoices(owner, false);
    const int voice = freeVoice();
    if (voice < 0) return false;
    const auto index = static_cast<std::size_t>(voice);
    const Voice started{&owner, &clip, volumeScale, oneShot, ++startCount_};
    if (!device_->start(voice, clip, settingsFor(started, listenerPose()))) return false;
    voices_[index] = started;
    setBusy(index, true);
    generations_[index] = nextGeneration_++;
    if (!oneShot) {
        owner.voice_ = voice;
        owner.voiceGeneration_ = generations_[index];
    }
    return true;
}

void AudioSystem::stopVoices(AudioSource& owner, bool oneShotsToo) {
    if (ownsVoice(owner, owner.voice_)) release(owner.voice_);
    owner.voice_ = -1;
    if (!oneShotsToo) return;
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].owner == &owner) release(static_cast<int>(i));
}

bool AudioSystem::isPlaying(const AudioSource& owner) const {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (v.owner != &owner || !device_->isPlaying(static_cast<int>(i))) continue;
        if (v.oneShot || ownsVoice(owner, static_cast<int>(i))) return true;
    }
    return false;
}

double AudioSystem::time(const AudioSource& owner) const {
    return ownsVoice(owner, owner.voice_) ? device_->time(owner.voice_) : 0;
}

void AudioSystem::addListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void AudioSystem::removeListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioSystem::forgetClip(const AudioClip& clip) {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].owner && voices_[i].clip == &clip) release(static_cast<int>(i));
}

void AudioSystem::adoptLiveListeners() {
    Engine* engine = Engine::current();
    Scene* scene = engine ? engine->activeScene() : nullptr;
    if (!scene) return;
    std::vector<AudioListener*> live;
    scene->findComponents(live);
    for (AudioListener* listener : live)
        if (listener->isActiveAndEnabled()) addListener(*listener);
}

AudioSystem::ListenerPose AudioSystem::listenerPose() const {
    // The listener enabled last hears; the others wait until it goes.
    if (listeners_.empty() || !placesVoices_) return {};
    const Transform& t = listeners_.back()->transform();
    return {t.position(), glm::inverse(t.rotation())};
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[static_cast<int>(group)] = math::clamp01(volume);
}

float AudioSystem::groupVolume(AudioGroup group) const {
    return groupVolumes_[static_cast<int>(group)];
}

AudioVoiceSettings AudioSystem::settingsFor(const Voice& voice, const ListenerPose& listener) const {
    const AudioSource& source = *voice.owner;
    AudioVoiceSettings settings;
    settings.volume = source.volume * voice.volumeScale * groupVolume(source.group);
    settings.pitch = source.pitch;
    settings.loop = !voice.oneShot && source.loop;
    settings.minimumDistance = source.minimumDistance;
    settings.maximumDistance = source.maximumDistance;
    const float blend = math::clamp01(source.spatialBlend);
    // A partly spatial sound is drawn toward the listener: it pans and fades less. The silent
    // backend hears no placement, the dearest part of the settings: it is left at the origin.
    if (blend > 0 && placesVoices_)
        settings.position =
            blend * (listener.inverseRotation * (source.transform().position() - listener.position));
    return settings;
}

int AudioSystem::freeVoice() {
    int oldest = -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (!v.owner) return static_cast<int>(i);
        // Among the sounds that may be cut, the one playing longest gives way.
        if (!isProtected(v) &&
            (oldest < 0 || v.startOrder < voices_[static_cast<std::size_t>(oldest)].startOrder))
            oldest = static_cast<int>(i);
    }
    if (!warnedVoicesFull_) {
        warnedVoicesFull_ = true;
        Log::warning(
            "All " + std::to_string(voices_.size()) +
            " audio voices are busy; the oldest sound is cut to play a new one. Play fewer sounds at once "
            "(shorter clips, fewer one-shots) if that is heard.");
    }
    if (oldest >= 0) release(oldest);
    return oldest;
}

bool AudioSystem::isProtected(const Voice& voice) {
    // Cutting a looping sound or a track would silence it for good, or make a playlist skip ahead.
    if (voice.oneShot) return false;
    return voice.owner->loop || voice.owner->protectedVoice || (voice.clip && voice.clip->streamed());
}

template <class Visit> void AudioSystem::forEachBusyVoice(Visit visit) {
    for (std::size_t word = 0; word < busy_.size(); ++word)
        for (std::uint64_t bits = busy_[word]; bits != 0; bits &= bits - 1)
            visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

void AudioSystem::configureVoices() {
    // The listener's pose is worked out only when some voice needs it.
    bool posed = false;
    ListenerPose listener;
    forEachBusyVoice([&](std::size_t i) {
        if (!posed) {
            listener = listenerPose();
            posed = true;
        }
        device_->configure(static_cast<int>(i), settingsFor(voices_[i], listener));
    });
}

void AudioSystem::releaseEndedVoices() {
    forEachBusyVoice([this](std::size_t i) {
        if (!device_->isPlaying(static_cast<int>(i))) release(static_cast<int>(i));
    });
}

void AudioSystem::release(int voice) {
    device_->stop(voice);
    voices_[static_cast<std::size_t>(voice)] = Voice{};
    setBusy(static_cast<std::size_t>(voice), false);
}

void AudioSystem::setBusy(std::size_t voice, bool busy) {
    const std::uint64_t bit = std::uint64_t{1} << (voice % 64);
    if (busy)
        busy_[voice / 64] |= bit;
    else
        busy_[voice / 64] &= ~bit;
}

bool AudioSystem::ownsVoice(const AudioSource& owner, int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const auto index = static_cast<std::size_t>(voice);
    return voices_[index].owner == &owner && !voices_[index].oneShot &&
           generations_[index] == owner.voiceGeneration_;
}

} // namespace ob
