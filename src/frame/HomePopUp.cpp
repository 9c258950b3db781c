/*
 * Moves pop-ups on and off the display and builds their fades and flights. HomePopUp runs timed
 * fades through a single tween, while StepFade changes alpha once per call and reports when it has
 * finished, leaving the parking to its owner. The free functions only build motions, which the
 * caller has to play.
 */
#include "frame/HomePopUp.h"

#include "frame/util/Utility.h"

namespace lumo {
namespace {

constexpr double flightPointsPerSecond = 1000;
/// Ten steps of 0.1 do not quite add up to 1.
constexpr double roundingSlack = 1e-9;

} // namespace

void park(Node& node, double x)
{
    node.setX(x);
    node.hide();
}

void unpark(Node& node, Point position)
{
    node.moveTo(position);
    node.show();
}

void placeBelowTop(Node& node)
{
    // With five siblings the top index is 4, so the node goes to 3.
    if (Container* parent = node.parent())
        parent->setChildIndex(node, parent->childCount() - 2);
}

void HomePopUp::fadeIn(double seconds, std::function<void()> onShown)
{
    unpark(*this);
    fade_.play(Motion::fade(*this, 0, 1, seconds), std::move(onShown));
}

void HomePopUp::fadeOut(std::function<void()> onParked)
{
    fade_.play(Motion::fade(*this, 1, 0, quickFadeSeconds), [this, onParked = std::move(onParked)] {
        // Parked before the callback runs, so the callback can show the pop-up again without being
        // undone.
        park(*this);
        if (onParked)
            onParked();
    });
}

void StepFade::open()
{
    state_ = State::fadingIn;
    node_.setAlpha(0);
    unpark(node_);
}

StepFade::Outcome StepFade::step()
{
    if (state_ == State::fadingIn) {
        node_.setAlpha(node_.alpha() + step_);
        if (node_.alpha() >= 1 - roundingSlack) {
            node_.setAlpha(1);
            state_ = State::shown;
            return Outcome::justShown;
        }
    } else if (state_ == State::fadingOut) {
        node_.setAlpha(node_.alpha() - step_);
        // With the defaults, nine steps of 0.1 take alpha from 1 to the limit of 0.1. The node is
        // still visible then.
        if (node_.alpha() <= goneAt_ + roundingSlack) {
            state_ = State::idle;
            return Outcome::justGone;
        }
    }
    return Outcome::nothing;
}

Motion flight(Node& node, Point from, Point to)
{
    return Motion::between(node, {.x = from.x, .y = from.y}, {.x = to.x, .y = to.y},
        Utility::_absXY(from, to) / flightPointsPerSecond);
}

Motion growIn(Node& node, double seconds)
{
    return Motion::between(
        node, {.scale = flyOutScale, .alpha = 0}, {.scale = 1, .alpha = 1, .visible = true}, seconds);
}

Motion flyOut(Node& node, Point from, Point to)
{
    const Motion travel = flight(node, from, to);
    // The growth takes its length from the flight, so both end together: 500 points last half a
    // second.
    return Motion::parallel({travel, growIn(node, travel.seconds())});
}

Motion appear(Node& node, double seconds)
{
    return Motion::between(node, {.alpha = 0}, {.alpha = 1, .visible = true}, seconds);
}

Motion vanish(Node& node, double seconds)
{
    return Motion::between(node, {.alpha = 1}, {.alpha = 0, .visible = false}, seconds);
}

} // namespace lumo
