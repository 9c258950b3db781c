#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace lumo {

/// One playback of a sound. Destroying it stops the sound and withdraws the completion.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual double positionMs() const = 0;
    /// A linear gain: 1 is the sound as recorded.
    virtual void setVolume(double volume) = 0;
};

struct Playback {
    double startMs = 0;
    double volume = 1;
    int plays = 1;
    /// Called after the last play; it may destroy the channel.
    std::function<void()> onComplete = {};
};

class Sound {
public:
    virtual ~Sound() = default;

    virtual double lengthMs() const = 0;
    /// The sound must outlive the channel.
    [[nodiscard]] virtual std::unique_ptr<SoundChannel> play(Playback playback) = 0;
};

/// Without a sound device, sounds are silent but still advance and complete.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loads a library sound by its linkage name; throws AssetError when it is missing or malformed.
    virtual std::unique_ptr<Sound> load(std::string_view symbol) = 0;
    /// Throws as `load` would, and may be quicker.
    virtual void verify(std::string_view symbol) { load(symbol); }
};

} // namespace lumo
