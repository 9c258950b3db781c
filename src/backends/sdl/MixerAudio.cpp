#include "backends/sdl/MixerAudio.h"

#include "backends/cairo/CairoArt.h"
#include "backends/library/AssetIndex.h"
#include "platform/core/Trace.h"
#include "platform/ports/Library.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#ifdef LUMO_ALSA
#include <alsa/asoundlib.h>
#endif

namespace lumo {

/// The mixer's thread, kept asleep while no voice sounds. SDL goes on waking a paused device's thread at the
/// buffer's rate to mix silence, so the device is held by its lock instead; letting go wakes it at once.
class DeviceRest {
public:
    explicit DeviceRest(SDL_AudioDeviceID device)
        : device_(device)
    {
        SDL_LockAudioDevice(device_);
    }
    DeviceRest(const DeviceRest&) = delete;
    DeviceRest& operator=(const DeviceRest&) = delete;
    /// The device cannot close while its thread waits for the lock.
    ~DeviceRest()
    {
        if (voices_ == 0)
            SDL_UnlockAudioDevice(device_);
    }

    void voiceStarts()
    {
        if (voices_++ == 0)
            SDL_UnlockAudioDevice(device_);
    }

    void voiceEnds()
    {
        if (--voices_ == 0)
            SDL_LockAudioDevice(device_);
    }

private:
    SDL_AudioDeviceID device_;
    int voices_ = 0;
};

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bytesPerFrame = outputChannels * sizeof(Sint16);
constexpr int bufferFrames = 1024;
constexpr int effectsAtOnce = 32;
/// A longer sound is music.
constexpr double longestEffectMs = 15'000;

#ifdef LUMO_ALSA
/// Without a sound card ALSA writes eight lines to standard error while SDL looks for a device, though the game
/// only goes on in silence; SDL's own word for it goes to the trace.
void ignoreAlsa(
    const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...)
{
}
#endif

/// SDL 2 keeps at most this many audio devices open, numbered from 1.
constexpr SDL_AudioDeviceID mostOpenDevices = 16;

std::vector<SDL_AudioDeviceID> openDevices()
{
    std::vector<SDL_AudioDeviceID> open;
    for (SDL_AudioDeviceID device = 1; device <= mostOpenDevices; ++device) {
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            open.push_back(device);
    }
    return open;
}

/// Opens the mixer's device and gives its number, which SDL_mixer does not tell: the one device that was not
/// open before. 0, which SDL's lock ignores, when there is none; nullopt when the mixer could not open.
std::optional<SDL_AudioDeviceID> openMixerDevice()
{
#ifdef LUMO_ALSA
    snd_lib_error_set_handler(ignoreAlsa);
#endif
    const std::vector<SDL_AudioDeviceID> before = openDevices();
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, outputChannels, bufferFrames, nullptr, 0) != 0)
        return std::nullopt;
    for (const SDL_AudioDeviceID device : openDevices()) {
        if (std::find(before.begin(), before.end(), device) == before.end())
            return device;
    }
    return SDL_AudioDeviceID{0};
}

using ChunkPtr = std::unique_ptr<Mix_Chunk, Releaser<Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>>;

int toLevel(double volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

template <typename T>
T* decoded(T* sound, const std::filesystem::path& file)
{
    if (!sound)
        throw AssetError(file.string() + ": " + Mix_GetError());
    return sound;
}

/// What keeps the device awake, which goes with the device: a voice or a sound that outlives the audio wakes
/// and parks nothing.
using RestHandle = std::weak_ptr<DeviceRest>;

/// Something that the mixer plays for as long as it lives.
class Voice {
public:
    explicit Voice(RestHandle rest)
        : rest_(std::move(rest))
    {
        if (const auto rest = rest_.lock())
            rest->voiceStarts();
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice()
    {
        if (const auto rest = rest_.lock())
            rest->voiceEnds();
    }

    virtual void setVolume(double volume) = 0;
    /// Whether, having reached its end, it goes on from that position by itself.
    virtual bool loopsTo(double /*positionMs*/) const { return false; }

private:
    RestHandle rest_;
};

class EffectVoice final : public Voice {
public:
    EffectVoice(RestHandle rest, const Mix_Chunk& samples, const Playback& playback)
        : Voice(std::move(rest))
    {
        const auto skipped = static_cast<Uint32>(playback.startMs * sampleRate / 1000) * bytesPerFrame;
        if (skipped >= samples.alen)
            return;
        tail_.reset(Mix_QuickLoad_RAW(samples.abuf + skipped, samples.alen - skipped));
        setVolume(playback.volume);
        Mix_PlayChannel(-1, tail_.get(), playback.plays - 1);
    }

    void setVolume(double volume) override
    {
        if (tail_)
            Mix_VolumeChunk(tail_.get(), toLevel(volume));
    }

private:
    /// A view of the samples from the start position on; freeing it stops it.
    ChunkPtr tail_;
};

/// Loops without end, between the file's LOOPSTART and LOOPEND tags or else over all of it.
class MusicVoice final : public Voice {
public:
    MusicVoice(RestHandle rest, const std::filesystem::path& file, const Playback& playback)
        : Voice(std::move(rest))
        , music_(decoded(Mix_LoadMUS(file.c_str()), file))
    {
        setVolume(playback.volume);
        Mix_FadeInMusicPos(music_.get(), -1, 0, playback.startMs / 1000);
    }

    void setVolume(double volume) override { Mix_VolumeMusic(toLevel(volume)); }

    bool loopsTo(double positionMs) const override
    {
        return std::abs(std::max(0.0, Mix_GetMusicLoopStartTime(music_.get())) * 1000 - positionMs) < 1;
    }

private:
    MusicPtr music_;
};

struct MixerChannel final : SoundChannel {
    double positionMs() const override { return timing->positionMs(); }

    void setVolume(double volume) override
    {
        if (voice)
            voice->setVolume(volume);
    }

    std::unique_ptr<SoundChannel> timing;
    /// Null once the sound has completed, or when the audio had gone before it began.
    std::shared_ptr<Voice> voice;
};

class MixerSound final : public Sound {
public:
    MixerSound(RestHandle rest, std::unique_ptr<Sound> timing, std::filesystem::path file)
        : rest_(std::move(rest))
        , timing_(std::move(timing))
        , file_(std::move(file))
    {
    }

    double lengthMs() const override { return timing_->lengthMs(); }

    std::unique_ptr<SoundChannel> play(Playback playback) override
    {
        auto channel = std::make_unique<MixerChannel>();
        channel->voice = startVoice(playback);
        playback.onComplete = [this, &voice = channel->voice, onComplete = std::move(playback.onComplete)] {
            // The voice sounds on through the call, which may take it over by playing the sound again.
            const std::shared_ptr<Voice> ending = std::move(voice);
            ending_ = ending;
            if (onComplete)
                onComplete();
        };
        channel->timing = timing_->play(std::move(playback));
        return channel;
    }

private:
    /// Music that is started again as it completes keeps its stream, so its loop has no gap.
    std::shared_ptr<Voice> startVoice(const Playback& playback)
    {
        // Once the audio has gone, a sound keeps its time in silence.
        if (rest_.expired())
            return nullptr;
        if (auto voice = std::exchange(ending_, {}).lock(); voice && voice->loopsTo(playback.startMs)) {
            voice->setVolume(playback.volume);
            return voice;
        }
        if (lengthMs() > longestEffectMs)
            return std::make_shared<MusicVoice>(rest_, file_, playback);
        // Decoded when first heard, so that start-up does not wait for every effect.
        if (!samples_)
            samples_.reset(decoded(Mix_LoadWAV(file_.c_str()), file_));
        return std::make_shared<EffectVoice>(rest_, *samples_, playback);
    }

    RestHandle rest_;
    std::unique_ptr<Sound> timing_;
    std::filesystem::path file_;
    /// Null for music, and for an effect until it is first played.
    ChunkPtr samples_;
    std::weak_ptr<Voice> ending_;
};

} // namespace

MixerAudio::MixerAudio(const AssetIndex& assets, Audio& timing)
    : assets_(assets)
    , timing_(timing)
{
    if (const std::optional<SDL_AudioDeviceID> device = openMixerDevice()) {
        Mix_AllocateChannels(effectsAtOnce);
        rest_ = std::make_shared<DeviceRest>(*device);
    } else {
        trace(std::string("no sound: ") + Mix_GetError());
    }
}

MixerAudio::~MixerAudio()
{
    if (rest_) {
        rest_.reset();
        Mix_CloseAudio();
    }
    Mix_Quit();
}

std::unique_ptr<Sound> MixerAudio::load(std::string_view symbol)
{
    std::unique_ptr<Sound> timing = timing_.load(symbol);
    if (!rest_)
        return timing;
    return std::make_unique<MixerSound>(rest_, std::move(timing), assets_.file(AssetKind::sound, symbol));
}

} // namespace lumo
