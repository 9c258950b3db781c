#pragma once

#include "platform/ports/Audio.h"

namespace lumo {

class AssetIndex;
class DeviceRest;

/// Makes sounds heard through SDL_mixer: effects from memory, and one piece of music at a time streamed.
/// Positions and completions are those of `timing`, so the game behaves alike with and without a sound device.
/// While nothing sounds, the device sleeps.
class MixerAudio final : public Audio {
public:
    MixerAudio(const AssetIndex& assets, Audio& timing);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    std::unique_ptr<Sound> load(std::string_view symbol) override;
    void verify(std::string_view symbol) override { timing_.verify(symbol); }

private:
    const AssetIndex& assets_;
    Audio& timing_;
    /// Null without a device. Voices and sounds hold it weakly, so that it goes with the device whatever
    /// outlives the audio.
    std::shared_ptr<DeviceRest> rest_;
};

} // namespace lumo
