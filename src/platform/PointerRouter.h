#pragma once

#include "platform/display/Container.h"

namespace lumo {

/// Turns the host's pointer into events on the display list. The pointer is a finger: it enters nodes when
/// it touches down or slides onto them and leaves them when it lifts, so a mouse never hovers.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage)
        : stage_(stage)
    {
    }

    /// Positions are in stage points.
    void press(Point position);
    void move(Point position);
    void release(Point position);
    /// The pointer left the window, or the system took it away: it leaves everything, without a release.
    void leave();

    Point position() const { return position_; }
    /// The innermost container or text field that takes input at that point; the stage's top when none does.
    Node& targetAt(Point position) const;

private:
    void send(PointerEventType type, Point position);
    void touch(Node* target);

    Stage& stage_;
    Point position_;
    bool isDown_ = false;
    /// The nodes under the finger, innermost first.
    std::vector<std::weak_ptr<Node>> touched_;
};

} // namespace lumo
