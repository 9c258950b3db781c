/*
 * Joins the rig to storage, a recording device and the outside services to make a whole platform,
 * and notes what the app does to the world. Signals from the audio, the device and the services
 * append to one list of events, which the caller takes with events(). Before each frame,
 * pollOutside() holds up the virtual clock's next step until answers are in or the patience is
 * spent.
 */
#include "backends/headless/HeadlessHost.h"

#include "backends/outside/OutsideServices.h"

#include <thread>

namespace lumo {
namespace {

using namespace std::chrono_literals;

/// Ample for a local server on a busy machine, and all that a silent one can cost for each request.
constexpr auto patiencePerRequest = 3s;
constexpr auto pollInterval = 200us;

} // namespace

HeadlessHost::HeadlessHost()
    : HeadlessHost(Setup{})
{
}

// Members are initialised in the order of their declaration, which matters here: the directory is
// chosen, then locked, and only then given to the storage and the services. Destruction runs
// backwards, so the lock is let go before the temporary directory object goes.
HeadlessHost::HeadlessHost(const Setup& setup)
    : Rig({setup.assets, factsOf(setup.device, setup.screen).screen, setup.startMs, setup.pictures,
        setup.presentsEveryFrame})
    , scratch_(setup.dataDir.empty() ? std::make_unique<TemporaryDirectory>() : nullptr)
    , dataDir(scratch_ ? scratch_->path() : setup.dataDir)
    , lock_(dataDir)
    , storage(dataDir, scratch_ ? Durability::unsynced : Durability::synced)
    , device(factsOf(setup.device, setup.screen))
    , random(setup.seed)
    , edition(setup.edition)
    , outside_(std::make_unique<OutsideServices>(stage, device.facts(), dataDir))
    , platform_{stage, device, audio, storage, outside_->http(), outside_->webViews(), outside_->extensions(),
          outside_->notifier(), random, edition}
{
    record(device.opened, EventKind::open);
    record(outside_->requested, EventKind::http);
    record(outside_->extensionCalled, EventKind::extension);
    listeners_.push_back(audio.started.connect([this](const std::string& symbol, const Playback&) {
        events_.push_back({EventKind::sound, symbol});
    }));
    listeners_.push_back(device.exited.connect([this](int code) {
        events_.push_back({EventKind::exit, std::to_string(code)});
    }));
    // A new request sets the patience back to the full 3 seconds; it does not add to what is left.
    listeners_.push_back(outside_->requested.connect([this](auto&) { patience_ = patiencePerRequest; }));
    listeners_.push_back(beforeFrame.connect([this] { pollOutside(); }));
}

HeadlessHost::~HeadlessHost()
{
    // What was retired may still hold a request or a web view.
    stage.releaseRetired();
}

void HeadlessHost::suspend()
{
    stage.pointer().leave();
    stage.deactivate.emit();
    afterEvent.emit();
}

void HeadlessHost::resume()
{
    stage.activate.emit();
    afterEvent.emit();
}

void HeadlessHost::exit()
{
    stage.exiting.emit();
    afterEvent.emit();
}

std::vector<std::string> HeadlessHost::events(EventKind kind)
{
    std::vector<std::string> taken;
    // events() has already emptied the list, so pushing back onto it is no danger to this loop.
    // From sound a, open u, sound b, asking for sounds gives a and b and leaves u.
    for (HostEvent& event : events()) {
        if (event.kind == kind)
            taken.push_back(std::move(event.what));
        else
            events_.push_back(std::move(event));
    }
    return taken;
}

void HeadlessHost::record(Signal<const std::string&>& source, EventKind kind)
{
    listeners_.push_back(source.connect([this, kind](const std::string& what) {
        events_.push_back({kind, what});
    }));
}

/// Virtual time outruns any server, so a frame waits for the answers: they then arrive on the same frame in
/// every run.
void HeadlessHost::pollOutside()
{
    outside_->poll();
    // Painting is waited for without a limit, requests only while patience lasts, and neither once
    // the app has asked to exit. Spent patience stays spent over later frames until another
    // request is made.
    while ((outside_->isPainting() || (outside_->isBusy() && patience_ > 0s)) && !device.exitCode) {
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(pollInterval);
        // Takes off the time that really passed, as a sleep may last much longer than the interval
        // asked for.
        patience_ -= std::chrono::steady_clock::now() - start;
        outside_->poll();
    }
}

} // namespace lumo
