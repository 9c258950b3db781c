#pragma once

#include "platform/core/Signal.h"
#include "platform/ports/Audio.h"

#include <map>
#include <string>

namespace lumo {

class AssetIndex;
class Stage;

/// Plays the library's sounds by the clock alone: they advance and complete, and nothing is heard.
class SilentAudio final : public Audio {
public:
    SilentAudio(const AssetIndex& assets, Stage& stage)
        : assets_(assets)
        , stage_(stage)
    {
    }

    std::unique_ptr<Sound> load(std::string_view symbol) override;
    void verify(std::string_view symbol) override { lengthMs(symbol); }

    /// Raised with a sound's linkage name whenever it starts.
    Signal<const std::string&, const Playback&> started;
    /// Raised with a sound's linkage name and its channel's new volume.
    Signal<const std::string&, double> volumeChanged;

private:
    /// Each file is opened once for its length.
    double lengthMs(std::string_view symbol);

    const AssetIndex& assets_;
    Stage& stage_;
    std::map<std::string, double, std::less<>> lengthsMs_;
};

} // namespace lumo
