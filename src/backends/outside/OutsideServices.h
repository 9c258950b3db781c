#pragma once

#include "platform/ports/Device.h"
#include "platform/ports/Http.h"
#include "platform/ports/Notifier.h"
#include "platform/ports/WebView.h"

#include <filesystem>

namespace lumo {

class Stage;

/// All that a host needs to give the app its network, its web views and the native side of a phone.
/// The stage outlives it, and it outlives the views and extensions that it makes.
class OutsideServices {
public:
    OutsideServices(Stage& stage, const DeviceFacts& device, std::filesystem::path dataDir);
    ~OutsideServices();

    Http& http();
    WebViewFactory& webViews();
    ExtensionFactory& extensions();
    Notifier& notifier();

    /// Delivers what has arrived, without waiting. Call it every frame, and while suspended as long as it is
    /// busy.
    void poll();
    /// True while something is under way that takes real time: a request on the network, a page being drawn.
    bool isBusy() const;
    /// True while a page is being drawn, which ends within a time limit of its own.
    bool isPainting() const;

    /// Every address that the app or a web view asks for, also one that fails at once.
    Signal<const std::string&> requested;
    /// Every call to an extension, such as `<extension id> startRectan(20, 200, 600)`.
    Signal<const std::string&> extensionCalled;

private:
    struct Backends;

    std::unique_ptr<Backends> backends_;
    Handle requests_;
    Handle extensionCalls_;
};

} // namespace lumo
