#pragma once

#include "promo/AdSlot.h"

#include <functional>

namespace lumo {

class KoreaAD;

/// A slot for the native banner or the native rectangle.
class Ad : public AdSlot {
public:
    enum class Kind { banner, rectangle };
    /// Whether a slot that starts now must start paused, and show only when the slots are resumed.
    using MustWait = std::function<bool(const AdSlot&)>;

    /// A rectangle starts as wide as its anchor, and comes back from a pause `width` wide.
    Ad(KoreaAD& bridge, MustWait mustWait, Kind kind, double width = 0)
        : koreaAD_(bridge)
        , mustWait_(std::move(mustWait))
        , kind_(kind)
        , adW_(width)
    {
    }

    void _start(const Node* anchor) override;
    void _start_no_reload(const Node* anchor) override { _start(anchor); }
    void _stop() override;
    void _chudan() override;
    void _onActive() override;
    /// A rectangle keeps the anchor's width from now on, and starts there.
    void _set_position(const Node* anchor) override;
    void _reload_sec_over() override { }
    /// Whether the native ad of this kind is up, whichever slot has it.
    bool is_start() const override;
    bool is_conmplete() const override { return true; }

private:
    void show(double width);

    KoreaAD& koreaAD_;
    const MustWait mustWait_;
    const Kind kind_;
    Point corner_{-1000, -1000};
    double adW_;
    bool isStarted_ = false;
};

} // namespace lumo
