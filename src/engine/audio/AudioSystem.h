// Owns the audio backend and the voices of every AudioSource, and drives them once per frame:
// settings and 3D placement after the frame hooks, stream refills, ends of sounds.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ob {

class AudioClip;
class AudioDevice;
class AudioListener;
class AudioSource;
struct AudioVoiceSettings;

// Made once at start-up and added to the engine with Engine::addSystem (it removes itself when
// destroyed). Sources play only while one exists.
class AudioSystem : public EngineSystem {
public:
    enum class Backend {
        OpenAl, // the sound card through OpenAL; the silent device when none can be opened
        Silent, // no sound, same timing (headless runs, tests)
    };

    // `deviceName` picks an output of OpenAL; empty means the system's default output.
    explicit AudioSystem(Backend backend = Backend::OpenAl, const std::string& deviceName = {});
    // Runs on a backend made elsewhere (an OpenAL loopback device in tests).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system that exists now, or null.
    static AudioSystem* instance() { return instance_; }

    // Lets Resources::load<AudioClip>("music/track3") find <asset directory>/music/track3.ogg (or
    // .wav). Every constructor calls it; it adds the loader again only after Resources::clearAll.
    static void installResourceLoader();

    AudioDevice& device() const { return *device_; }
    bool silent() const;

    // The window lost or regained focus: sounds go on, unheard.
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // The game was minimised: no sound advances until it is unpaused.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // The player's volume of a group (0..1), multiplied into every source of it, playing or not.
    void setGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const;

    // Voices in use (a clip or a one-shot of some source).
    int playingVoiceCount() const;

    void frameBegin() override;
    void lateFrame() override;

    // For AudioSource, AudioListener and AudioClip.
    bool startVoice(AudioSource& owner, const AudioClip& clip, bool oneShot, float volumeScale);
    void stopVoices(AudioSource& owner, bool oneShotsToo);
    bool isPlaying(const AudioSource& owner) const;
    double time(const AudioSource& owner) const;
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    void forgetClip(const AudioClip& clip);

private:
    struct Voice {
        AudioSource* owner = nullptr; // null: the voice is free
        const AudioClip* clip = nullptr;
        float volumeScale = 1;
        bool oneShot = false;
        std::uint64_t startOrder = 0;
    };

    struct ListenerPose {
        Vector3 position{0, 0, 0};
        Quaternion inverseRotation{1, 0, 0, 0};
    };

    void adoptLiveListeners();
    ListenerPose listenerPose() const;
    AudioVoiceSettings settingsFor(const Voice& voice, const ListenerPose& listener) const;
    static bool isProtected(const Voice& voice);
    int freeVoice();
    void configureVoices();
    void releaseEndedVoices();
    void release(int voice);
    bool ownsVoice(const AudioSource& owner, int voice) const;
    void setBusy(std::size_t voice, bool busy);
    // Calls `visit(index)` for every voice that has an owner, in voice order; `visit` may release
    // the voice it is given.
    template <class Visit> void forEachBusyVoice(Visit visit);

    static inline AudioSystem* instance_ = nullptr;
    // Shared by every system, so that a source's stale voice number never matches a later voice.
    static inline std::uint32_t nextGeneration_ = 1;

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<std::uint32_t> generations_;
    // One bit per voice with an owner: the per-frame walks skip the free voices, most of them.
    std::vector<std::uint64_t> busy_;
    std::vector<AudioListener*> listeners_;
    std::uint64_t startCount_ = 0;
    float groupVolumes_[2] = {1, 1};
    bool muted_ = false;
    bool paused_ = false;
    bool warnedVoicesFull_ = false;
    // False on the silent backend, which reads a voice's pitch and loop alone.
    bool placesVoices_ = true;
};

} // namespace ob
