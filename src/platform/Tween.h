#pragma once

#include "platform/display/Node.h"

namespace lumo {

/// The properties that a motion sets; the others are left alone.
struct Pose {
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> scale = {};
    std::optional<double> alpha = {};
    /// A node that is visible at either end of a motion is visible all through it.
    std::optional<bool> visible = {};
};

/// A description of movement over time, for a Tween to play. It does not keep its nodes alive.
class Motion {
public:
    /// Whatever `from` leaves out starts from what the node has now.
    static Motion between(
        Node& node, const Pose& from, const Pose& to, double seconds, Ease ease = Ease::linear);
    static Motion to(Node& node, const Pose& to, double seconds, Ease ease = Ease::linear);
    static Motion fade(Node& node, double from, double to, double seconds);
    static Motion parallel(std::initializer_list<Motion> motions);
    static Motion serial(std::initializer_list<Motion> motions);

    Motion reversed() const;
    double seconds() const;
    /// Poses the nodes as they stand `time` seconds in; steps that have not begun touch nothing.
    void apply(double time) const;

private:
    struct Change {
        Property property;
        double from;
        double to;
    };
    struct Step {
        std::weak_ptr<Node> node;
        std::vector<Change> changes;
        /// At the start and at the end.
        std::optional<std::pair<bool, bool>> visibility;
        double start;
        double seconds;
        Ease ease;
        bool isReversed;
    };

    std::vector<Step> steps_;
};

/// Plays one motion at a time, by the clock. Stopping or destroying it withdraws the completion.
class Tween {
public:
    explicit Tween(Stage& stage)
        : stage_(stage)
    {
    }
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Stops what it was playing and poses the start at once. It has stopped when `onComplete` is called.
    void play(Motion motion, std::function<void()> onComplete = {});
    void stop() { tick_.cancel(); }
    bool isPlaying() const { return tick_.isActive(); }

private:
    Stage& stage_;
    Handle tick_;
};

} // namespace lumo
