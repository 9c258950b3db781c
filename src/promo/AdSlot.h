#pragma once

#include "platform/core/Geometry.h"

namespace lumo {

class Node;

/// A place for one ad, drawn above the app. An anchor is a node of a screen's layout that marks where the ad
/// goes; it is measured during the call and not kept.
class AdSlot {
public:
    AdSlot() = default;
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;
    virtual ~AdSlot() = default;

    /// Without an anchor the slot starts where it last stood; the banner needs none.
    virtual void _start(const Node* anchor = nullptr) = 0;
    /// The same, and the ad is not changed for another while the slot stays started.
    virtual void _start_no_reload(const Node* anchor = nullptr) = 0;
    virtual void _stop() = 0;
    /// Pause (chudan) and resume. A paused slot stays started; a stopped one does not come back.
    virtual void _chudan() = 0;
    virtual void _onActive() = 0;
    virtual void _set_position(const Node* anchor) = 0;
    /// Fetches an ad now, if there is none or it is due for a change.
    virtual void _reload_sec_over() = 0;

    virtual bool is_start() const = 0;
    /// Whether it has an ad to show.
    virtual bool is_conmplete() const = 0;

protected:
    /// The anchor's corner on the stage and its size, in whole points.
    static Rect placeOf(const Node& anchor);
};

/// The game's slots.
struct AdSlots {
    /// The banner at the foot of the display.
    AdSlot& ad_fotter;
    /// Rectangles, by width and height; the largest is the interstitial's.
    AdSlot& ad_600_500;
    AdSlot& ad_450_375;
    AdSlot& ad_300_250;
    /// The talk list's in-feed page.
    AdSlot& ad_feed_600;
};

} // namespace lumo
