#pragma once

#include "promo/web/AdPage.h"

#include <optional>

namespace lumo {

/// Runs the page of one of the publisher's own (jisha) overlays: it loads out of sight, and shows in its area
/// once it has passed as an ad.
class JishaPage {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// The page is in view.
        virtual void _complete() = 0;
        /// The page has failed, and is hidden.
        virtual void _error() = 0;
    };

    /// The page's area, in stage points.
    void _set(const Rect& area);
    /// Shows the page if it is loaded, and loads it if not; false when the request cannot even be made.
    bool _start();
    /// Hides the page and keeps it for the next start.
    void _stop();
    /// Hide the page for a pause (chudan), and bring it back.
    void _chudan();
    void _onActive();
    void _createWebView();
    void _deleteWebView();

    bool isStarted() const { return isStarted_; }

protected:
    /// `path` holds the query, up to the runtime version that ends it. A hidden page waits at `hiddenY`.
    JishaPage(const Platform& platform, Owner& owner, const std::string& path, double hiddenY);

    void stopLoading();

private:
    void show();
    void onLoadComplete();
    void onError();
    void onLink(LocationChange& change);

    const Platform& platform_;
    Owner& owner_;
    const std::string adUrl_;
    const double hiddenY_;
    Rect area_;
    bool isStarted_ = false;
    std::optional<AdPage> page_;
    std::vector<Handle> listeners_;
};

/// The app wall's page, which is loaded once and kept.
class AdAppJisha : public JishaPage {
public:
    AdAppJisha(const Platform& platform, Owner& owner, int pageHeight);
};

/// The full-screen ad's page, which is loaded anew for every showing.
class AdZengamen : public JishaPage {
public:
    AdZengamen(const Platform& platform, Owner& owner);

    /// Also throws the page away.
    void _stop();
    /// Also gives up a load that is under way.
    void _chudan();
};

} // namespace lumo
