// Loading clips: resolving resource paths to files, decoding short clips, keeping a decoder for long ones.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <system_error>

namespace ob {

AudioClip::~AudioClip() {
    // No voice may go on reading samples or a device buffer that are about to go.
    if (AudioSystem* system = AudioSystem::instance()) system->forgetClip(*this);
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::filesystem::path base = Resources::assetDirectory() / std::filesystem::path(path);
    std::error_code ignored;
    // Another loader may own files of other kinds: only audio extensions are taken as they are.
    if (const auto extension = base.extension(); extension == ".ogg" || extension == ".wav")
        return std::filesystem::is_regular_file(base, ignored) ? loadFile(base) : nullptr;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ignored)) return loadFile(candidate);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::filesystem::path& file) {
    std::string error;
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(file, error);
    if (decoder && (decoder->channels() < 1 || decoder->channels() > 2))
        error =
            "it has " + std::to_string(decoder->channels()) + " channels; only mono and stereo are played";
    else if (decoder && decoder->frequency() <= 0)
        error = "its sample rate is not set";
    if (!decoder || !error.empty()) {
        Log::warning("Audio clip \"" + file.string() + "\" was not loaded: " + error +
                     ". Save it as Ogg Vorbis or 16-bit PCM WAV, mono or stereo.");
        return nullptr;
    }

    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->setName(decoder->title().empty() ? file.stem().string() : decoder->title());
    clip->file_ = file;
    clip->channels_ = decoder->channels();
    clip->frequency_ = decoder->frequency();
    clip->frameCount_ = decoder->frameCount();
    // A silent device only keeps time by the clip's length: neither the decoded sound nor an open
    // decoder would ever be read (about 4 MB for the game's sounds and music).
    const AudioSystem* system = AudioSystem::instance();
    const bool heard = !system || !system->silent();
    if (clip->preciseLength() >= kStreamingThresholdSeconds) {
        clip->streamed_ = true;
        if (heard) clip->spareStream_ = std::move(decoder);
        return clip;
    }

    // Read until the decoder runs dry rather than trusting the announced length, which a
    // truncated file overstates. Unheard, the frames are counted through a small scratch buffer.
    constexpr int kChunkFrames = 4096;
    const auto channels = static_cast<std::size_t>(clip->channels_);
    std::vector<std::int16_t> scratch;
    std::vector<std::int16_t>& samples = heard ? clip->samples_ : scratch;
    if (heard) samples.reserve(static_cast<std::size_t>(clip->frameCount_) * channels);
    std::size_t frames = 0;
    for (;;) {
        const std::size_t at = heard ? frames : 0;
        samples.resize((at + kChunkFrames) * channels);
        const int got = decoder->read(samples.data() + at * channels, kChunkFrames);
        frames += static_cast<std::size_t>(got > 0 ? got : 0);
        if (got < kChunkFrames) break;
    }
    if (heard) {
        samples.resize(frames * channels);
        samples.shrink_to_fit();
    }
    clip->frameCount_ = static_cast<std::int64_t>(frames);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) {
        Log::warning("Audio clip \"" + name +
                     "\" was not made: it needs 1 or 2 channels and a positive sample rate.");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->setName(std::move(name));
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frameCount_ = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
    samples.resize(static_cast<std::size_t>(clip->frameCount_) * static_cast<std::size_t>(channels));
    clip->samples_ = std::move(samples);
    return clip;
}

std::unique_ptr<AudioDecoder> AudioClip::takeStream() const {
    if (!streamed_) return nullptr;
    if (spareStream_ && spareStream_->rewind()) return std::move(spareStream_);
    spareStream_.reset();
    std::string error;
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(file_, error);
    if (!decoder) Log::warning("Audio clip \"" + file_.string() + "\" cannot be streamed: " + error + ".");
    return decoder;
}

void AudioClip::returnStream(std::unique_ptr<AudioDecoder> decoder) const {
    if (!spareStream_) spareStream_ = std::move(decoder);
}

void AudioClip::setDeviceData(std::unique_ptr<DeviceData> data) const {
    deviceData_ = std::move(data);
}

} // namespace ob
