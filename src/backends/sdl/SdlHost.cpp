#include "backends/sdl/SdlHost.h"

#include "backends/host/AssetCheck.h"

#include <cmath>
#include <random>

namespace lumo {
namespace {

/// How often a request in flight is looked after when no tick comes sooner.
constexpr double networkPollMs = 20;
/// A signal that falls just before a sleep does not end it, so no sleep is long.
constexpr double longestSleepMs = 1000;

/// Takes an event that the last wait collected, without asking the window system again as SDL_PollEvent does.
/// The marker that SDL leaves at the end of a collection stays: while it is there, the next wait does not
/// collect once more before it waits.
bool takeEvent(SDL_Event& event)
{
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) > 0
        || SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_POLLSENTINEL + 1, SDL_LASTEVENT) > 0;
}

} // namespace

SdlHost::CheckedAssets::CheckedAssets(const AssetIndex& assets, FileLibrary& library, Audio& audio)
{
    checkAssets(assets, library, audio);
}

SdlHost::SdlHost(const Options& options)
    : lock_(options.dataDir)
    , assets_(options.assets)
    , library_(assets_)
    , stage_(clock_, library_, shaper_)
    , silence_(assets_, stage_)
    , device_(factsOf(options.device, options.screen))
    , storage_(options.dataDir)
    , outside_(stage_, device_.facts(), options.dataDir)
    , random_(std::random_device()())
    , edition_(options.edition)
    , window_(stage_, device_.facts().screen, edition_.appName)
    , input_(stage_, window_)
    , audio_(assets_, silence_)
    , platform_{stage_, device_, audio_, storage_, outside_.http(), outside_.webViews(), outside_.extensions(),
          outside_.notifier(), random_, edition_}
{
}

SdlHost::~SdlHost()
{
    // What was retired may still hold a sound, a request or a web view.
    stage_.releaseRetired();
}

int SdlHost::run()
{
    window_.present();
    const double startMs = clock_.elapsedMs();
    trace("first picture after " + std::to_string(std::lround(startMs)) + " ms");
    while (isRunning()) {
        for (SDL_Event event; isRunning() && takeEvent(event);)
            handle(event);
        advance();
        input_.followFocus();
        if (isRunning())
            sleep();
    }
    trace(std::to_string(stage_.tickCount()) + " ticks and " + std::to_string(paints_) + " paints in "
        + std::to_string(std::lround(clock_.elapsedMs() - startMs)) + " ms");
    stage_.releaseRetired();
    return *device_.exitCode();
}

void SdlHost::handle(const SDL_Event& event)
{
    // SDL also turns SIGINT and SIGTERM into this.
    if (event.type == SDL_QUIT) {
        stage_.exiting.emit();
        device_.exit(EXIT_SUCCESS);
    } else if (event.type == SDL_WINDOWEVENT) {
        handle(event.window);
    } else if (!isMinimised_) {
        input_.handle(event);
    }
}

void SdlHost::handle(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        input_.dropPointer();
        if (!std::exchange(isMinimised_, true))
            stage_.deactivate.emit();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        window_.expose();
        if (std::exchange(isMinimised_, false))
            stage_.activate.emit();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_.expose();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        input_.dropPointer();
        break;
    }
}

/// Every tick that is due runs before the one paint, so a slow machine loses pictures and never time.
void SdlHost::advance()
{
    if (isRunning())
        outside_.poll();
    if (isRunning())
        stage_.timers().runDue();
    const double now = clock_.elapsedMs();
    bool hasTicked = false;
    while (isRunning() && pacer_.takeTick(now, stage_.frameRate())) {
        stage_.tick();
        hasTicked = true;
    }
    if (isRunning() && !isMinimised_ && (hasTicked || stage_.frameRate() == 0) && window_.present())
        ++paints_;
}

/// Until the next tick, timer or event, collecting the window's events once on the way: each collection is a
/// round of calls to the display server, on a still screen as on a busy one.
void SdlHost::sleep()
{
    const double now = clock_.elapsedMs();
    const double latest = now + (outside_.isBusy() ? networkPollMs : longestSleepMs);
    const double wake
        = std::min({latest, pacer_.nextDue().value_or(latest), stage_.timers().nextDue().value_or(latest)});
    window_.rest(now);
    // The wait leaves what it finds in the queue for run().
    if (wake > now)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wake - now)));
    else
        SDL_PumpEvents();
}

} // namespace lumo
