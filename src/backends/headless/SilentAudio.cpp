/*
 * Measures Ogg Vorbis files and plays them as arithmetic on the stage's clock. Loading a symbol
 * measures its file on first use and caches the length; playing emits `started` and makes a
 * channel that computes its position from elapsed time and leaves its completion to a stage timer.
 * Sounds and channels hold references to the audio, the stage and its clock, so those must outlive
 * them.
 */
#include "backends/headless/SilentAudio.h"

#include "backends/library/AssetIndex.h"
#include "platform/Stage.h"

#include <cmath>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace lumo {
namespace {

double measureMs(const std::filesystem::path& file)
{
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        throw AssetError(file.string() + ": not an Ogg Vorbis file");
    // Link -1 asks for the whole stream. A failure comes back negative, so the check below catches
    // it together with an empty stream.
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    if (seconds <= 0)
        throw AssetError(file.string() + ": holds no sound");
    return seconds * 1000;
}

class SilentChannel final : public SoundChannel {
public:
    SilentChannel(Stage& stage, double lengthMs, Playback playback, std::function<void(double)> onVolume)
        : clock_(stage.clock())
        , startedAt_(clock_.elapsedMs())
        , startMs_(std::min(playback.startMs, lengthMs))
        , playMs_(lengthMs - startMs_)
        , plays_(playback.plays)
        , onVolume_(std::move(onVolume))
    {
        // A 1000 ms sound started at 200 with 2 plays completes after 1600 ms.
        if (playback.onComplete)
            completion_ = stage.timers().after(playMs_ * plays_, std::move(playback.onComplete));
    }

    double positionMs() const override
    {
        // Each repeat begins at startMs_ again: in that example, 900 ms after the start the
        // position is 300, and from 1600 ms on it rests at 1000. With nothing left to play the
        // comparison is false, so fmod never divides by zero.
        const double played = clock_.elapsedMs() - startedAt_;
        return startMs_ + (played < playMs_ * plays_ ? std::fmod(played, playMs_) : playMs_);
    }

    void setVolume(double volume) override { onVolume_(volume); }

private:
    const Clock& clock_;
    double startedAt_;
    double startMs_;
    double playMs_;
    int plays_;
    std::function<void(double)> onVolume_;
    Handle completion_;
};

class SilentSound final : public Sound {
public:
    SilentSound(const SilentAudio& audio, Stage& stage, std::string_view symbol, double lengthMs)
        : audio_(audio)
        , stage_(stage)
        , symbol_(symbol)
        , lengthMs_(lengthMs)
    {
    }

    double lengthMs() const override { return lengthMs_; }

    std::unique_ptr<SoundChannel> play(Playback playback) override
    {
        // Must come before the move below, which empties the playback's callback.
        audio_.started.emit(symbol_, playback);
        // The closure copies the symbol, so a channel can outlive its sound.
        return std::make_unique<SilentChannel>(stage_, lengthMs_, std::move(playback),
            [&audio = audio_, symbol = symbol_](double volume) { audio.volumeChanged.emit(symbol, volume); });
    }

private:
    const SilentAudio& audio_;
    Stage& stage_;
    std::string symbol_;
    double lengthMs_;
};

} // namespace

std::unique_ptr<Sound> SilentAudio::load(std::string_view symbol)
{
    return std::make_unique<SilentSound>(*this, stage_, symbol, lengthMs(symbol));
}

double SilentAudio::lengthMs(std::string_view symbol)
{
    auto known = lengthsMs_.find(symbol);
    // A file that fails to measure throws before it is stored, so the next call tries again.
    if (known == lengthsMs_.end())
        known = lengthsMs_.emplace(symbol, measureMs(assets_.file(AssetKind::sound, symbol))).first;
    return known->second;
}

} // namespace lumo
