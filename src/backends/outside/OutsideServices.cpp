/*
 * Builds the network, web views, extensions and notifier as one bundle and repeats their signals
 * as its own. The host takes each service by reference and drives requests and page painting
 * through poll.
 */
#include "backends/outside/OutsideServices.h"

#include "backends/curl/CurlHttp.h"
#include "backends/native/StandIns.h"
#include "backends/webview/HtmlView.h"

namespace lumo {

struct OutsideServices::Backends {
    Backends(Stage& stage, const DeviceFacts& device, std::filesystem::path dataDir)
        : webViews(stage, http, painter)
        , extensions(stage, device, std::move(dataDir))
        , notifier(stage, device)
    {
    }

    // The order matters: the web views are built from http and painter, so those two come first
    // and are destroyed after them.
    CurlHttp http;
    PagePainter painter;
    HtmlViews webViews;
    StandInExtensions extensions;
    StandInNotifier notifier;
};

// The handles are declared after backends_, so they connect once it exists and are released before
// it is destroyed.
OutsideServices::OutsideServices(Stage& stage, const DeviceFacts& device, std::filesystem::path dataDir)
    : backends_(std::make_unique<Backends>(stage, device, std::move(dataDir)))
    , requests_(backends_->http.requested.connect([this](const std::string& url) { requested.emit(url); }))
    , extensionCalls_(
          backends_->extensions.called.connect([this](const std::string& call) { extensionCalled.emit(call); }))
{
}

// Defined here because deleting Backends needs its full type, which the header only declares.
OutsideServices::~OutsideServices() = default;

Http& OutsideServices::http()
{
    return backends_->http;
}

WebViewFactory& OutsideServices::webViews()
{
    return backends_->webViews;
}

ExtensionFactory& OutsideServices::extensions()
{
    return backends_->extensions;
}

Notifier& OutsideServices::notifier()
{
    return backends_->notifier;
}

void OutsideServices::poll()
{
    backends_->http.poll();
    backends_->painter.poll();
}

bool OutsideServices::isBusy() const
{
    // A device token still to come does not count, as it waits on a stage timer.
    return backends_->http.isBusy() || isPainting();
}

bool OutsideServices::isPainting() const
{
    return backends_->painter.isBusy();
}

} // namespace lumo
