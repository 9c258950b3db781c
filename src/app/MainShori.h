#pragma once

#include "platform/core/Signal.h"
#include "platform/ports/Audio.h"

namespace lumo {

class Main;

/// Main's handling (shori) of the stage: its set-up, and the rules for suspend, resume and exit.
class MainShori {
public:
    static constexpr const char* silenceSymbol = "DummyBGM";

    /// Sets the stage up and listens to its lifecycle, before anything else that Main builds does.
    explicit MainShori(Main& main);

private:
    void _constract();
    /// Suspend.
    void _chudan();
    /// Resume.
    void _active();
    void resumeAds();
    void _exit();
    void noteTimeOfLeaving();
    bool hasBeenAwayLong() const;

    Main& main_;
    /// Android plays this all the time, so that its audio output never goes to sleep.
    std::unique_ptr<Sound> silence_;
    std::unique_ptr<SoundChannel> silentChannel_;
    std::vector<Handle> lifecycle_;
    /// While Android is in the background: the timer and the frame listener that end the app in time.
    std::vector<Handle> backgroundChecks_;
};

} // namespace lumo
