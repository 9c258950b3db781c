#pragma once

#include "backends/files/DirectoryLock.h"
#include "backends/files/FileStorage.h"
#include "backends/headless/RecordingDevice.h"
#include "backends/headless/Rig.h"
#include "backends/headless/TemporaryDirectory.h"
#include "backends/host/DeviceProfile.h"
#include "platform/Edition.h"
#include "platform/Platform.h"
#include "platform/core/Random.h"

#include <chrono>

namespace lumo {

class OutsideServices;

enum class EventKind { sound, open, http, extension, exit };

/// Something that left the app: a sound's linkage name, an address, an extension's call, an exit code.
struct HostEvent {
    EventKind kind;
    std::string what;

    bool operator==(const HostEvent&) const = default;
};

/// A rig with all the other ports: a whole Platform, with real files and real HTTP, that records what the
/// app does to the world outside.
class HeadlessHost : public Rig {
public:
    struct Setup {
        DeviceProfile device = DeviceProfile::desktop;
        /// In pixels, for the phone profiles.
        Size screen = defaultPhoneScreen;
        /// By default a fresh temporary directory, written without syncing. Throws DirectoryInUse when another
        /// host holds it.
        std::filesystem::path dataDir = {};
        /// Searched before the shipped assets.
        std::vector<std::filesystem::path> assets = {};
        std::uint64_t seed = 1;
        double startMs = VirtualClock::defaultStartMs;
        Edition edition = {};
        PictureWait pictures = PictureWait::always;
        bool presentsEveryFrame = false;
    };

    HeadlessHost();
    explicit HeadlessHost(const Setup& setup);
    ~HeadlessHost();

    Platform& platform() { return platform_; }
    OutsideServices& outside() { return *outside_; }

    /// Raise the stage's deactivate, activate and exiting events.
    void suspend();
    void resume();
    void exit();

    /// What has happened since the events were last taken.
    std::vector<HostEvent> events() { return std::exchange(events_, {}); }
    /// Takes the events of one kind and leaves the others.
    std::vector<std::string> events(EventKind kind);

private:
    const std::unique_ptr<TemporaryDirectory> scratch_;

public:
    const std::filesystem::path dataDir;

private:
    /// Held from before the app opens its save until the host is gone, through every restart.
    const DirectoryLock lock_;

public:
    FileStorage storage;
    RecordingDevice device;
    Random random;
    Edition edition;

private:
    void record(Signal<const std::string&>& source, EventKind kind);
    void pollOutside();

    const std::unique_ptr<OutsideServices> outside_;
    Platform platform_;
    std::vector<HostEvent> events_;
    /// How much longer frames will wait for the requests in flight.
    std::chrono::steady_clock::duration patience_{};
    std::vector<Handle> listeners_;
};

} // namespace lumo
