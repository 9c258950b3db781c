/*
 * Builds motions as lists of timed steps and plays them against the stage's clock. Combining or
 * reversing motions only rearranges steps; apply then poses the nodes for a given time, and Tween
 * calls it on each tick until the motion is over.
 */
#include "platform/Tween.h"

#include "platform/Stage.h"

namespace lumo {

Motion Motion::between(Node& node, const Pose& from, const Pose& to, double seconds, Ease ease)
{
    Step step{node.shared_from_this(), {}, std::nullopt, 0, seconds, ease, false};
    const auto note = [&](Property property, std::optional<double> Pose::*field) {
        // An end left open takes the value the node has now, when the motion is built, not when it
        // plays.
        const double now = node.get(property);
        if (from.*field || to.*field)
            step.changes.push_back({property, (from.*field).value_or(now), (to.*field).value_or(now)});
    };
    note(Property::x, &Pose::x);
    note(Property::y, &Pose::y);
    note(Property::scaleX, &Pose::scale);
    note(Property::scaleY, &Pose::scale);
    note(Property::alpha, &Pose::alpha);
    if (from.visible || to.visible) {
        const bool atStart = from.visible.value_or(node.visible());
        step.visibility = {atStart, to.visible.value_or(atStart)};
    }

    Motion motion;
    motion.steps_.push_back(std::move(step));
    return motion;
}

Motion Motion::to(Node& node, const Pose& to, double seconds, Ease ease)
{
    return between(node, {}, to, seconds, ease);
}

Motion Motion::fade(Node& node, double from, double to, double seconds)
{
    return between(node, {.alpha = from}, {.alpha = to}, seconds);
}

Motion Motion::parallel(std::initializer_list<Motion> motions)
{
    Motion all;
    for (const Motion& motion : motions)
        all.steps_.insert(all.steps_.end(), motion.steps_.begin(), motion.steps_.end());
    return all;
}

Motion Motion::serial(std::initializer_list<Motion> motions)
{
    Motion all;
    for (const Motion& motion : motions) {
        // Taken before this motion's steps are added: after motions of 1 and 2 seconds, a third
        // starts at 3.
        const double delay = all.seconds();
        for (const Step& step : motion.steps_)
            all.steps_.emplace_back(step).start += delay;
    }
    return all;
}

Motion Motion::reversed() const
{
    Motion backward;
    // Later steps in the list overwrite earlier ones on the same property, so the order is turned
    // round along with the times.
    backward.steps_.assign(steps_.rbegin(), steps_.rend());
    for (Step& step : backward.steps_) {
        // Of 3 seconds in all, a step from 0 to 1 now starts at 3 - (0 + 1) = 2.
        step.start = seconds() - (step.start + step.seconds);
        step.isReversed = !step.isReversed;
    }
    return backward;
}

double Motion::seconds() const
{
    double end = 0;
    for (const Step& step : steps_)
        end = std::max(end, step.start + step.seconds);
    return end;
}

void Motion::apply(double time) const
{
    for (const Step& step : steps_) {
        const auto node = step.node.lock();
        // A step leaves its node untouched until it starts; one whose node has died is skipped.
        if (!node || time < step.start)
            continue;
        // A step of zero length is over as soon as it starts, so the division is never by zero.
        const bool isOver = time >= step.start + step.seconds;
        const double progress = isOver ? 1 : (time - step.start) / step.seconds;
        for (const auto& [property, from, to] : step.changes)
            node->set(property, interpolate(from, to, step.isReversed ? 1 - progress : progress, step.ease));
        if (step.visibility) {
            const auto [atStart, atEnd] = *step.visibility;
            // A node visible at either end stays visible on the way, so a fade-out hides it only
            // once finished.
            node->setVisible(!isOver ? atStart || atEnd : step.isReversed ? atStart : atEnd);
        }
    }
}

void Tween::play(Motion motion, std::function<void()> onComplete)
{
    // Takes the starting pose at once, without waiting for the next tick.
    motion.apply(0);
    const double startMs = stage_.clock().elapsedMs();
    tick_ = stage_.tweens_.connect(
        [this, startMs, motion = std::move(motion), onComplete = std::move(onComplete)] {
            // Measured by the clock, not by ticks, so slow frames do not stretch the motion.
            const double time = (stage_.clock().elapsedMs() - startMs) / 1000;
            motion.apply(time);
            if (time < motion.seconds())
                return;
            stop();
            if (onComplete)
                onComplete();
        });
}

} // namespace lumo
