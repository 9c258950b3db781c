#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

#include <string>

namespace lumo {

/// A navigation that is about to happen; a listener may refuse it.
struct LocationChange {
    std::string location;
    bool isCancelled = false;
};

/// A page drawn above the stage. It starts detached, and its listeners may destroy it.
class WebView {
public:
    virtual ~WebView() = default;

    /// Only an attached view is drawn and takes taps.
    virtual void attach() = 0;
    virtual void detach() = 0;
    /// In stage points.
    virtual void setViewport(const Rect& viewport) = 0;
    virtual Rect viewport() const = 0;

    /// Supersedes a load in flight. Throws std::invalid_argument for anything but a web address.
    virtual void loadUrl(const std::string& url) = 0;
    virtual void stopLoading() = 0;
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;

    Signal<> loadComplete;
    /// No answer, or one with an error status.
    Signal<> error;
    /// A link was tapped.
    Signal<LocationChange&> locationChanging;
};

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    virtual std::unique_ptr<WebView> create() = 0;
};

} // namespace lumo
