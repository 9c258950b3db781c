#pragma once

#include "frame/Context.h"
#include "platform/display/Container.h"

namespace lumo {

/// A hurry (saisoku) heart. It hops off one side of the button, swings out towards that side of the display
/// and curves in to the partner's phone.
class saisokuHeart : public Container {
public:
    enum class Side { right = 1, left = 2 };

    explicit saisokuHeart(const Context& context);

    /// Places it on a button of that size, and draws a path of its own to the end.
    void setStartPos(Point start, Size button, Point end, Side side);
    void _play();
    /// One frame; true on the frame on which it lands.
    bool _loop();
    /// Stops (chudan) and hides it.
    void _chudan();
    bool isFlying() const { return posCnt.has_value(); }

private:
    struct Arc {
        Point from;
        Point control;
        Point to;

        Point QuadraticBezPoint(double t) const;
    };

    const Context& context_;
    Arc hop_;
    Arc swing_;
    /// Frames flown; nothing while it is idle.
    std::optional<int> posCnt;
};

} // namespace lumo
