#pragma once

#include "promo/AdSlot.h"
#include "promo/web/AdPage.h"

namespace lumo {

class AdManager;
struct Context;

/// A slot that shows a page of the edition's server. It reloads on a one-second timer, tries again after a
/// failure, and keeps out of the overlays' way.
class Ad2 final : public AdSlot {
public:
    /// The page is shown; it is hidden or has failed; one of its links was opened.
    enum class Event { DISPLAY_OK, DISPLAY_NG, CLICK };

    /// Throws std::invalid_argument for an interval under 30 seconds.
    Ad2(const Context& context, const AdManager& adManager, std::string adUrl, int reload_sec, Size pageSize);

    /// Does nothing while the slot's place is off the screen or empty.
    void _start(const Node* anchor = nullptr) override;
    void _start_no_reload(const Node* anchor = nullptr) override;
    void _stop() override;
    void _chudan() override;
    void _onActive() override;
    void _set_position(const Node* anchor) override;
    void _reload_sec_over() override;
    bool is_start() const override { return isStarted_ && is_conmplete(); }
    bool is_conmplete() const override { return page_.state == AdPage::State::loaded; }
    /// The old page stays in view while the new one loads.
    void _reload();

    /// Place the slot as a bar at the top (header) or bottom (fotter) of the stage or of the display.
    void _setOnlyStageHeader();
    void _setOnlyStageFotter();
    void _setOnlyDisplayHeader();
    void _setOnlyDisplayFotter();
    void _setOnlyDisplayBanner(double x);
    /// The same, followed by `_reload_sec_over`.
    void _setStageHeader();
    void _setStageFotter();
    void _setDisplayHeader();
    void _setDisplayFotter();
    void _setDisplayBanner(double x);

    Signal<Event> events;

private:
    void moveTo(const Rect& place);
    void moveBarTo(Point corner);
    Point displayCorner() const;
    void show();
    void hide();
    void showIfClear();
    void onLoadComplete();
    void startTimer();
    void onSecond();
    bool hasFailed() const { return page_.state == AdPage::State::failed; }
    bool lacksPage() const { return hasFailed() || page_.state == AdPage::State::neverLoaded; }

    const Context& context_;
    const AdManager& adManager_;
    const int reload_sec_;
    AdPage page_;
    Rect place_;
    bool isStarted_ = false;
    bool isPaused_ = false;
    bool reloadsWhileStarted_ = true;
    /// Runs from the first start on, except from a suspension until the slot is resumed or started.
    Handle timer_;
    bool wasEverStarted_ = false;
    int secondsSinceLoad_ = 0;
    std::vector<Handle> listeners_;
};

} // namespace lumo
