// OpenAL sources as voices: static buffers for short clips, a refilled queue for streams, pitch 0 as a pause.
#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"

#include <al.h>
#include <alc.h>
#if __has_include(<alext.h>)
#include <alext.h>
// Decides which body of openLoopback() is compiled. Having the header says nothing about the
// OpenAL found at run time, so that function still asks for the extension.
#define OB_OPENAL_HAS_LOOPBACK 1
#else
// The browser's OpenAL (on Web Audio) has no extensions, so no loopback devices.
#define OB_OPENAL_HAS_LOOPBACK 0
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#endif
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ob {

// Held through a shared_ptr so that a clip's buffer can keep a weak one and tell whether the
// device still exists. A voice number is an index into `voices`, which doesn't change size once
// the device is open.
struct OpenAlDevice::State {
    struct Voice {
        ALuint source = 0;
        // Stays true while the voice is held or the device is paused; halt() clears it.
        bool active = false; // playing as far as the game is concerned
        bool started = false; // told to play since its start, so a stopped source has ended
        bool held = false; // paused by us for pitch 0
        const AudioClip* clip = nullptr;
        // The settings given last, compared in apply() so that unchanged values cost no OpenAL
        // call.
        AudioVoiceSettings applied;
        int frequency = 1;
        std::int64_t clipFrames = 0;
        // Streaming only.
        std::unique_ptr<AudioDecoder> stream;
        // A ring of buffers, made when the voice first plays a stream and kept for later ones; a
        // zero in slot 0 means none were made yet. `bufferFrames` has the length of the buffer in
        // the same slot.
        std::array<ALuint, kStreamBufferCount> buffers{};
        std::array<int, kStreamBufferCount> bufferFrames{};
        // The queue fills slots `head` to `head + queued - 1`, modulo the ring size of 6: with
        // head 4 and 3 queued these are 4, 5 and 0, and the next chunk goes into slot 1.
        int head = 0; // the oldest queued buffer
        int queued = 0;
        // OpenAL gives a source's offset from the oldest buffer still queued, so time() needs this
        // to count from the start.
        std::int64_t framesDone = 0; // frames of the buffers already played and unqueued
        // The decoder has nothing more to give: refill() stops, and a source that stops now has
        // really ended.
        bool streamEnded = false;
        bool loop = false;
        ALenum format = AL_FORMAT_MONO16;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set for loopback devices alone; loopback() and renderSamples() go by whether it is null.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<Voice> voices;
    std::vector<ALuint> clipBuffers; // every clip buffer alive, deleted with the device at the latest
    // Sized for a stereo chunk, 4096 x 2 samples. One is enough for all voices because
    // alBufferData copies it before the next chunk is decoded.
    std::vector<std::int16_t> scratch = std::vector<std::int16_t>(kStreamChunkFrames * 2);
    bool paused = false;

    // Also cleans up after an opening that failed halfway, when there may be no context or voices.
    // Sources are stopped and emptied before any buffer is deleted, since OpenAL refuses to delete
    // a buffer that a source still uses.
    ~State() {
        makeCurrent();
        for (Voice& v : voices) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
            if (v.buffers[0]) alDeleteBuffers(kStreamBufferCount, v.buffers.data());
        }
        if (!clipBuffers.empty())
            alDeleteBuffers(static_cast<ALsizei>(clipBuffers.size()), clipBuffers.data());
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // Another OpenAL device may have been made current since (tests open several in turn).
    void makeCurrent() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ALint sourceState(const Voice& v) const {
        ALint state = AL_INITIAL;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Continues a paused source where it was; a fresh or stopped one begins at the front of its
    // buffers.
    void play(Voice& v) {
        alSourcePlay(v.source);
        v.started = true;
    }

    // AL_INITIAL is a voice started while the device was paused or its pitch was 0, so never
    // played. A source already playing is left alone, as playing it again would restart it; a
    // stopped one is left to update().
    void resumeIfWaiting(Voice& v) {
        const ALint state = sourceState(v);
        if (state == AL_PAUSED || state == AL_INITIAL) play(v);
    }

    // `force` writes every value at a start, because the source still has those of the sound it
    // played before.
    void apply(Voice& v, const AudioVoiceSettings& s, bool force) {
        AudioVoiceSettings& a = v.applied;
        const float volume = std::max(0.f, s.volume);
        if (force || volume != a.volume) alSourcef(v.source, AL_GAIN, volume);
        // Sources are listener-relative (see finishOpening), so this is an offset from the
        // listener: (1, 2, 5) is sent as (1, 2, -5).
        if (force || s.position != a.position)
            // Ours is left-handed with +z forward; OpenAL looks down -z.
            alSource3f(v.source, AL_POSITION, s.position.x, s.position.y, -s.position.z);
        if (force || s.minimumDistance != a.minimumDistance)
            alSourcef(v.source, AL_REFERENCE_DISTANCE, std::max(0.001f, s.minimumDistance));
        if (force || s.maximumDistance != a.maximumDistance)
            alSourcef(v.source, AL_MAX_DISTANCE, std::max(0.001f, s.maximumDistance));
        // decodeChunk() reads `v.loop`, so a change to a playing stream counts the next time its
        // decoder reaches the end.
        if (force || s.loop != a.loop) {
            v.loop = s.loop;
            // A stream loops by decoding from the start again, never by the source.
            if (!v.stream) alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        }
        if (force || s.pitch != a.pitch) {
            // OpenAL refuses pitch 0, so a still voice is paused where it is instead.
            if (s.pitch > 0) {
                alSourcef(v.source, AL_PITCH, s.pitch);
                if (v.held) {
                    // Cleared even while the device is paused: setPaused(false) skips held voices,
                    // and would otherwise leave this one still.
                    v.held = false;
                    if (!paused) resumeIfWaiting(v);
                }
            } else if (!v.held) {
                v.held = true;
                // At a start the source isn't playing yet, so setting `held` is enough: start()
                // then doesn't play it.
                if (sourceState(v) == AL_PLAYING) alSourcePause(v.source);
            }
        }
        a = s;
    }

    // Decodes one chunk into the scratch buffer, from the start again for a looping stream.
    int decodeChunk(Voice& v) {
        // The decoder counts frames but writes interleaved samples, hence the factor on the write
        // position below.
        const int channels = v.format == AL_FORMAT_STEREO16 ? 2 : 1;
        int frames = 0;
        bool rewound = false;
        // A read that gives less than asked counts as the end of the stream. A looping stream of
        // 1500 frames fills one chunk in three passes: 1500, 1500 and 1096.
        while (frames < kStreamChunkFrames) {
            const int got = v.stream->read(scratch.data() + frames * channels, kStreamChunkFrames - frames);
            frames += got > 0 ? got : 0;
            if (frames == kStreamChunkFrames) break;
            // The end: a looping stream starts over, unless it just did and gave nothing.
            if (!v.loop || (rewound && got <= 0) || !v.stream->rewind()) {
                // Frames decoded before the end are still returned, so the last chunk may be a
                // short one.
                v.streamEnded = true;
                break;
            }
            rewound = true;
        }
        return frames;
    }

    // Adds up to `chunks` buffers at the tail of the ring. The tail slot is free because `queued`
    // is below the ring size, and OpenAL wouldn't let a buffer still in the queue be filled again.
    void refill(Voice& v, int chunks) {
        for (int i = 0; i < chunks && v.queued < kStreamBufferCount && !v.streamEnded; ++i) {
            const int frames = decodeChunk(v);
            if (frames <= 0) break;
            const int channels = v.format == AL_FORMAT_STEREO16 ? 2 : 1;
            const ALuint buffer =
                v.buffers[static_cast<std::size_t>((v.head + v.queued) % kStreamBufferCount)];
            // The size is in bytes, two per sample: a full stereo chunk is 4096 x 2 x 2 = 16384.
            alBufferData(buffer, v.format, scratch.data(), frames * channels * 2, v.frequency);
            alSourceQueueBuffers(v.source, 1, &buffer);
            v.bufferFrames[static_cast<std::size_t>((v.head + v.queued) % kStreamBufferCount)] = frames;
            ++v.queued;
        }
    }

    // Buffers come back in the order they were queued, so the one returned is the one at `head`.
    // On a stopped source all of them count as processed, so a stream that ran dry ends up with an
    // empty queue.
    void unqueueProcessed(Voice& v) {
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0 && v.queued > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(v.source, 1, &buffer);
            v.framesDone += v.bufferFrames[static_cast<std::size_t>(v.head)];
            v.head = (v.head + 1) % kStreamBufferCount;
            --v.queued;
        }
    }

    // Frees the voice but keeps its source and ring buffers for the next sound. The source is
    // stopped first, since a playing one can't change its buffer. The clip is still used here to
    // take its decoder back, so a streamed clip must outlive the voice playing it.
    void halt(Voice& v) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0); // also unqueues every stream buffer
        if (v.stream && v.clip) v.clip->returnStream(std::move(v.stream));
        v.stream.reset();
        v.active = false;
        v.clip = nullptr;
        v.queued = 0;
    }
};

namespace {

// A clip's buffer on one device; deleted with the clip, or with the device if that goes first.
class OpenAlBuffer : public AudioClip::DeviceData {
public:
    OpenAlBuffer(const OpenAlDevice::State* owner, ALuint buffer, std::weak_ptr<OpenAlDevice::State> state)
        : DeviceData(owner), buffer_(buffer), state_(std::move(state)) {}
    ~OpenAlBuffer() override {
        // If the device has gone, its destructor has already deleted the buffer. Otherwise the
        // buffer is also taken off the device's list, so that it isn't deleted twice.
        if (auto state = state_.lock()) {
            state->makeCurrent();
            alDeleteBuffers(1, &buffer_);
            std::erase(state->clipBuffers, buffer_);
        }
    }
    ALuint buffer() const { return buffer_; }
    bool alive() const { return !state_.expired(); }

private:
    ALuint buffer_;
    std::weak_ptr<OpenAlDevice::State> state_;
};

// Uploads the clip's samples at its first play on this device and finds the same buffer again
// afterwards. Gives 0 when there are no samples or OpenAL refuses them, which makes start() fail.
ALuint clipBuffer(const std::shared_ptr<OpenAlDevice::State>& state, const AudioClip& clip) {
    // Only this device's own buffers are OpenAlBuffers; one of a device gone before is remade.
    if (auto* data = clip.deviceData(); data && data->owner() == state.get())
        if (auto* buffer = static_cast<OpenAlBuffer*>(data); buffer->alive()) return buffer->buffer();
    if (clip.samples().empty()) return 0;
    ALuint buffer = 0;
    // Clears any older error, so that the check below sees the result of these two calls.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    state->clipBuffers.push_back(buffer);
    clip.setDeviceData(std::make_unique<OpenAlBuffer>(state.get(), buffer, state));
    return buffer;
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::open(const std::string& deviceName, int voiceCount,
                                                 std::string& error) {
    // Owns whatever is opened from here on, so each early return closes it again.
    auto state = std::make_shared<State>();
    state->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!state->device) {
        error = deviceName.empty() ? "the default output cannot be opened"
                                   : "output \"" + deviceName + "\" cannot be opened";
        return nullptr;
    }
    return finishOpening(std::move(state), nullptr, voiceCount, error);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback(int frequency, int voiceCount, std::string& error) {
#if !OB_OPENAL_HAS_LOOPBACK
    (void)frequency;
    (void)voiceCount;
    error = "this OpenAL has no loopback devices";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback devices";
        return nullptr;
    }
    auto openLoopbackDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_shared<State>();
    // Extension functions are looked up at run time, and either may come back null; both are
    // checked below.
    state->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    state->device = openLoopbackDevice ? openLoopbackDevice(nullptr) : nullptr;
    if (!state->device || !state->render) {
        error = "a loopback device cannot be opened";
        return nullptr;
    }
    // Name and value pairs ended by 0. Stereo floats are the layout renderSamples() promises for
    // `out`, two per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 0};
    return finishOpening(std::move(state), attributes, voiceCount, error);
#endif
}

// The common end of both ways to open; `attributes` is null for the sound card.
std::unique_ptr<OpenAlDevice> OpenAlDevice::finishOpening(std::shared_ptr<State> state, const int* attributes,
                                                          int voiceCount, std::string& error) {
    state->context = alcCreateContext(state->device, attributes);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        error = "no playback context can be made on it";
        return nullptr;
    }
    // Belongs to the current context, so it comes after that is made current. Volume falls as
    // minimum distance / distance: with a minimum of 2, a source 8 away plays at a quarter, and
    // beyond the maximum distance it falls no further.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    state->voices.reserve(static_cast<std::size_t>(voiceCount));
    for (int i = 0; i < voiceCount; ++i) {
        ALuint source = 0;
        // Sources are asked for one at a time, so that those gained before a refusal are kept;
        // voiceCount() tells how many there are.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break; // fewer voices than asked for is fine
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        state->voices.emplace_back().source = source;
    }
    if (state->voices.empty()) {
        error = "it gives no sound sources";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state)));
}

OpenAlDevice::OpenAlDevice(std::shared_ptr<State> state) : state_(std::move(state)) {}

// Clip buffers hold weak references, so the state, and the OpenAL device with it, goes here even
// while clips live on.
OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::renderSamples(float* out, int frames) {
    // `out` is left untouched in these cases.
    if (!state_->render || frames <= 0) return;
    state_->makeCurrent();
    state_->render(state_->device, out, frames);
}

bool OpenAlDevice::loopback() const {
    return state_->render != nullptr;
}

std::string OpenAlDevice::outputName() const {
    const ALCchar* name = alcGetString(state_->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

int OpenAlDevice::voiceCount() const {
    return static_cast<int>(state_->voices.size());
}

// False leaves the voice inactive, and whatever it was playing has been stopped by then unless the
// number was out of range.
bool OpenAlDevice::start(int voice, const AudioClip& clip, const AudioVoiceSettings& settings) {
    if (voice < 0 || voice >= voiceCount()) return false;
    State& s = *state_;
    s.makeCurrent();
    State::Voice& v = s.voices[static_cast<std::size_t>(voice)];
    if (v.active) s.halt(v);
    alSourceRewind(v.source); // back to the initial state, so "stopped" will mean "ended"
    alSourcei(v.source, AL_BUFFER, 0);
    v.started = false;
    v.held = false;
    v.frequency = clip.frequency();
    v.clipFrames = clip.frameCount();
    v.format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    if (clip.frameCount() <= 0) return false;
    if (clip.streamed()) {
        v.stream = clip.takeStream();
        if (!v.stream) return false;
        if (!v.buffers[0]) alGenBuffers(kStreamBufferCount, v.buffers.data());
        v.head = 0;
        v.queued = 0;
        v.framesDone = 0;
        v.streamEnded = false;
        v.loop = settings.loop;
        // The source may still loop from an earlier short clip, and apply() doesn't touch this for
        // streams. A looping source would repeat its queue and never give buffers back.
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
    } else {
        const ALuint buffer = clipBuffer(state_, clip);
        if (!buffer) return false;
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    v.clip = &clip;
    v.active = true;
    // Comes before the refill, which needs the loop setting, and before play, so that the first
    // samples already have the right volume and place.
    s.apply(v, settings, true);
    if (v.stream) s.refill(v, kStreamBuffersAtStart);
    // A held or paused voice stays in the initial state and still counts as started;
    // resumeIfWaiting() plays it later.
    if (!v.held && !s.paused) s.play(v);
    return true;
}

void OpenAlDevice::configure(int voice, const AudioVoiceSettings& settings) {
    if (voice < 0 || voice >= voiceCount()) return;
    State::Voice& v = state_->voices[static_cast<std::size_t>(voice)];
    if (v.active) state_->apply(v, settings, false);
}

void OpenAlDevice::stop(int voice) {
    if (voice < 0 || voice >= voiceCount()) return;
    state_->makeCurrent();
    State::Voice& v = state_->voices[static_cast<std::size_t>(voice)];
    if (v.active) state_->halt(v);
}

bool OpenAlDevice::isPlaying(int voice) const {
    if (voice < 0 || voice >= voiceCount()) return false;
    const State::Voice& v = state_->voices[static_cast<std::size_t>(voice)];
    if (!v.active) return false;
    // None of these can have ended, so the source's state isn't asked.
    if (v.held || state_->paused || !v.started) return true;
    if (state_->sourceState(v) != AL_STOPPED) return true;
    // A stream that stopped before its end ran dry for a moment; update() gets it going again.
    return v.stream && !v.streamEnded;
}

double OpenAlDevice::time(int voice) const {
    if (!isPlaying(voice)) return 0;
    const State::Voice& v = state_->voices[static_cast<std::size_t>(voice)];
    ALint offset = 0;
    alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
    std::int64_t frames = offset + (v.stream ? v.framesDone : 0);
    // A looping stream counts on past its length. With 10000 frames at 44.1 kHz, 8192 done and an
    // offset of 3000 make 11192, which wraps to 1192, about 0.027 s.
    if (v.clipFrames > 0) frames %= v.clipFrames;
    return static_cast<double>(frames) / v.frequency;
}

void OpenAlDevice::update() {
    State& s = *state_;
    s.makeCurrent();
    for (State::Voice& v : s.voices) {
        if (!v.active) continue;
        if (v.stream) {
            // Played buffers are taken out first, which frees their slots for the refill.
            s.unqueueProcessed(v);
            s.refill(v, kStreamChunksPerFrame);
        }
        if (v.held || s.paused || !v.started || s.sourceState(v) != AL_STOPPED) continue;
        // The refill has just run, so an empty queue means the stream gave nothing more, and the
        // voice ends like a short clip.
        if (v.stream && v.queued > 0)
            s.play(v); // ran dry before the end: go on from the fresh buffers
        else
            s.halt(v);
    }
}

void OpenAlDevice::setMuted(bool muted) {
    state_->makeCurrent();
    // The listener's gain scales the whole mix, so each voice keeps its own volume and goes on
    // advancing.
    alListenerf(AL_GAIN, muted ? 0.f : 1.f);
}

void OpenAlDevice::setPaused(bool paused) {
    State& s = *state_;
    if (s.paused == paused) return;
    s.makeCurrent();
    s.paused = paused;
    for (State::Voice& v : s.voices) {
        // A held voice is already still, and must remain so after unpausing until its pitch rises
        // above 0.
        if (!v.active || v.held) continue;
        if (paused) {
            // A source that has already stopped is left as it is; update() deals with it after
            // unpausing.
            if (s.sourceState(v) == AL_PLAYING) alSourcePause(v.source);
        } else {
            s.resumeIfWaiting(v);
        }
    }
}

} // namespace ob
