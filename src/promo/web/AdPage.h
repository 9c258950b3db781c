#pragma once

#include "platform/ports/WebView.h"

namespace lumo {

struct Platform;

/// One ad page in a web view, with the rules that all such pages share: each load has an address of its own,
/// the title tells an ad from an error page, and the ad's links open in the system browser.
class AdPage {
public:
    enum class State { neverLoaded, loading, loaded, failed };

    /// The view starts detached.
    AdPage(const Platform& platform, std::string adUrl);

    /// Asks for the page anew; false, and failed, when the request cannot even be made.
    bool load();
    /// Judges the page that has just arrived by its title; true when it holds an ad.
    bool judge();
    /// Opens a link of the loaded ad in the browser and keeps the view where it is; false for any other
    /// navigation, which goes on inside the view.
    bool divertLink(LocationChange& change);

    void showAt(const Rect& place) { view->setViewport(place); }
    /// Moves the view off the screen at its present size, so that the page is not laid out again.
    void hideAt(const Rect& place, double y) { view->setViewport({place.x, y, place.width, place.height}); }

    const std::unique_ptr<WebView> view;
    State state = State::neverLoaded;

private:
    const Platform& platform_;
    const std::string adUrl_;
    /// The address of the latest load.
    std::string adUrl_ram_;
};

} // namespace lumo
