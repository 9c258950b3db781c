#pragma once

#include "frame/sound/Envelope.h"
#include "platform/ports/Audio.h"

#include <optional>
#include <string>

namespace lumo {

/// One library sound on one channel: looping, pausing, and volume changes in steps of 100 ms of playback.
class MySound {
public:
    enum class Load { atFirstPlay, atOnce };
    struct Settings {
        std::string symbol;
        /// Skipped on every loop.
        double startMs = 0;
        int loops = 1;
        double volume = 1;
        Load load = Load::atFirstPlay;
    };

    /// `onFadedOut` is called at the end of a fade-out, and must stop the sound.
    MySound(Audio& audio, Settings settings, std::function<void()> onFadedOut);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    /// Plays from the start, cutting off a play in progress.
    void _play(int fadeInMs = 0);
    void _stop();
    void _stop_fade(int ms);
    /// Pauses (chudan), keeping the position and any fade.
    void _chudan();
    /// Resumes, if paused.
    void _rePlay();
    /// A muted sound plays on at volume 0.
    void setMuted(bool isMuted);
    bool isPlaying() const { return channel_ != nullptr; }

    /// Set a key point of the envelope: at the start, at the end, or some way in.
    void _start_vol(double volume);
    void _end_vol(double volume);
    void _insert_vol(int ms, double volume);
    /// Drops the envelope and the loaded sound; a play in progress runs out by itself.
    void _reset_vol();

    /// One frame: moves a fade or the envelope on when playback has reached another slot.
    void sound_loop();

private:
    struct Fade {
        enum class Direction { in, out };

        Direction direction;
        double fullVolume;
        int steps;
        int done = 0;

        double volume() const;
    };

    Sound& load();
    int lastSlot();
    void startChannel(double positionMs);
    void onComplete(int start);
    void stepFade(Fade& fade);
    double steadyVolume() const;
    void setVolume(double volume);

    Audio& audio_;
    Settings settings_;
    std::function<void()> onFadedOut_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<SoundChannel> channel_;
    /// What `_reset_vol` let go of while it was still playing.
    std::unique_ptr<Sound> forgottenSound_;
    std::unique_ptr<SoundChannel> forgottenChannel_;
    double volume_ = 0;
    bool isMuted_ = false;
    int starts_ = 0;
    int playsDone_ = 0;
    int slot_ = 0;
    std::optional<double> pausedAtMs_;
    std::optional<Fade> fade_;
    Envelope envelope_;
};

} // namespace lumo
