/*
 * Plays one sound and adjusts its volume by 100 ms slots of the playback position. `channel_` is
 * set while it plays and `pausedAtMs_` while it is paused. `sound_loop` moves a fade, or else the
 * envelope, on when the slot changes, and `onComplete` starts the next loop or stops.
 */
#include "frame/sound/MySound.h"

#include <algorithm>
#include <cmath>

namespace lumo {
namespace {

constexpr int slotMs = 100;
constexpr double loudestVolume = 2.5;

} // namespace

double MySound::Fade::volume() const
{
    // A fade under 100 ms has 0 steps: its share stays 0, and the first `stepFade` ends it.
    const double share = steps > 0 ? std::min(1.0, static_cast<double>(done) / steps) : 0;
    return fullVolume * (direction == Direction::in ? share : 1 - share);
}

MySound::MySound(Audio& audio, Settings settings, std::function<void()> onFadedOut)
    : audio_(audio)
    , settings_(std::move(settings))
    , onFadedOut_(std::move(onFadedOut))
{
    settings_.volume = std::min(settings_.volume, loudestVolume);
    if (settings_.load == Load::atOnce)
        load();
}

void MySound::_play(int fadeInMs)
{
    slot_ = 0;
    pausedAtMs_.reset();
    // Without a fade-in, `fade_` is left alone, so a fade carries on into the loop that
    // `onComplete` starts.
    if (fadeInMs > 0 && !isMuted_ && !envelope_.isInUse())
        fade_ = Fade{Fade::Direction::in, settings_.volume, fadeInMs / slotMs};
    startChannel(settings_.startMs);
}

void MySound::_stop()
{
    channel_.reset();
    pausedAtMs_.reset();
    fade_.reset();
    playsDone_ = 0;
}

void MySound::_stop_fade(int ms)
{
    if (channel_ || pausedAtMs_)
        fade_ = Fade{Fade::Direction::out, volume_, ms / slotMs};
    else
        _stop();
}

void MySound::_chudan()
{
    // A second pause finds no channel and keeps the position already stored.
    if (channel_)
        pausedAtMs_ = std::floor(channel_->positionMs());
    channel_.reset();
    playsDone_ = 0;
}

void MySound::_rePlay()
{
    if (const std::optional<double> position = pausedAtMs_) {
        pausedAtMs_.reset();
        startChannel(*position);
    }
}

void MySound::setMuted(bool isMuted)
{
    isMuted_ = isMuted;
    if (channel_)
        setVolume(steadyVolume());
}

void MySound::_start_vol(double volume)
{
    load();
    envelope_.setKey(0, volume);
}

void MySound::_end_vol(double volume)
{
    envelope_.setKey(lastSlot(), volume);
}

void MySound::_insert_vol(int ms, double volume)
{
    // Times under 100 ms go to slot 1, as slot 0 belongs to `_start_vol`; times past the end go to
    // the last slot.
    envelope_.setKey(std::min(std::max(ms / slotMs, 1), lastSlot()), volume);
}

void MySound::_reset_vol()
{
    envelope_ = {};
    pausedAtMs_.reset();
    if (channel_) {
        // Destroying the channel would cut the play off, so both are kept. The channel is replaced
        // first, so that an earlier one goes before its sound.
        forgottenChannel_ = std::move(channel_);
        forgottenSound_ = std::move(sound_);
    }
    sound_.reset();
}

void MySound::sound_loop()
{
    if (!channel_ || isMuted_ || (!fade_ && !envelope_.varies()))
        return;
    const int slot = static_cast<int>(std::ceil(channel_->positionMs() / slotMs));
    if (slot == slot_)
        return;
    slot_ = slot;
    if (fade_)
        stepFade(*fade_);
    else
        setVolume(steadyVolume());
}

Sound& MySound::load()
{
    if (!sound_)
        sound_ = audio_.load(settings_.symbol);
    return *sound_;
}

int MySound::lastSlot()
{
    return static_cast<int>((load().lengthMs() - settings_.startMs) / slotMs);
}

void MySound::startChannel(double positionMs)
{
    channel_.reset();
    volume_ = fade_ && !isMuted_ && !envelope_.isInUse() ? fade_->volume() : steadyVolume();
    channel_ = load().play({.startMs = positionMs, .volume = volume_, .onComplete = [this, start = ++starts_] {
                                onComplete(start);
                            }});
}

void MySound::onComplete(int start)
{
    // A play that `_reset_vol` let go of may end in the middle of a later one.
    if (!channel_ || start != starts_)
        return;
    // `loops` counts plays, not repeats: with 3, two completions play again and the third stops.
    if (++playsDone_ < settings_.loops)
        _play();
    else
        _stop();
}

void MySound::stepFade(Fade& fade)
{
    if (++fade.done < fade.steps) {
        setVolume(fade.volume());
    } else if (fade.direction == Fade::Direction::in) {
        setVolume(fade.fullVolume);
        fade_.reset();
    } else {
        // The callback's `_stop` destroys the fade that `fade` refers to, so nothing may use it
        // after this call.
        onFadedOut_();
    }
}

double MySound::steadyVolume() const
{
    if (isMuted_)
        return 0;
    return envelope_.isInUse() ? envelope_.volumeAt(slot_) : settings_.volume;
}

void MySound::setVolume(double volume)
{
    if (volume != volume_)
        channel_->setVolume(volume);
    volume_ = volume;
}

} // namespace lumo
