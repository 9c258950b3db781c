#pragma once

#include "backends/cairo/PangoShaper.h"
#include "backends/files/DirectoryLock.h"
#include "backends/files/FileStorage.h"
#include "backends/headless/SilentAudio.h"
#include "backends/host/FramePacer.h"
#include "backends/host/Options.h"
#include "backends/host/SystemClock.h"
#include "backends/library/FileLibrary.h"
#include "backends/outside/OutsideServices.h"
#include "backends/sdl/MixerAudio.h"
#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/core/Random.h"

namespace lumo {

/// The desktop: a Platform in a window, and the loop that drives it in real time.
class SdlHost {
public:
    /// Throws for a bad asset, a missing display or a data directory that another game holds, without having
    /// touched the save.
    explicit SdlHost(const Options& options);
    ~SdlHost();

    Platform& platform() { return platform_; }

    /// Runs the app that was built on the platform until it exits, and gives its exit code.
    int run();

private:
    /// A member, so that the check comes before the window opens.
    struct CheckedAssets {
        CheckedAssets(const AssetIndex& assets, FileLibrary& library, Audio& audio);
    };

    bool isRunning() const { return !device_.exitCode(); }
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void advance();
    void sleep();

    /// First, so that a second game on the same save ends before it has read an asset or opened a window.
    const DirectoryLock lock_;
    SystemClock clock_;
    const AssetIndex assets_;
    FileLibrary library_;
    PangoShaper shaper_;
    Stage stage_;
    SilentAudio silence_;
    CheckedAssets checked_{assets_, library_, silence_};
    SdlDevice device_;
    FileStorage storage_;
    OutsideServices outside_;
    Random random_;
    const Edition edition_;
    SdlWindow window_;
    SdlInput input_;
    MixerAudio audio_;
    Platform platform_;

    FramePacer pacer_;
    bool isMinimised_ = false;
    int paints_ = 0;
};

} // namespace lumo
