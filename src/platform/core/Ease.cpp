/*
 * Turns progress into a value between two others. Both ends are settled before a curve is asked,
 * so they come out exact.
 */
#include "platform/core/Ease.h"

#include <cmath>
#include <numbers>

namespace lumo {
namespace {

double curve(Ease ease, double t)
{
    constexpr double overshoot = 1.70158;
    switch (ease) {
    case Ease::linear:
        return t;
    case Ease::in:
        return t * t * t;
    case Ease::out:
        return 1 - std::pow(1 - t, 3);
    case Ease::inOut:
        return (1 - std::cos(t * std::numbers::pi)) / 2;
    case Ease::outQuint:
        return 1 - std::pow(1 - t, 5);
    case Ease::outBack:
        // At t = 0.5 this gives about 1.088, so a result can pass `to` before it settles.
        return 1 + (overshoot + 1) * std::pow(t - 1, 3) + overshoot * std::pow(t - 1, 2);
    case Ease::hold:
        return 0;
    }
    return t;
}

} // namespace

double interpolate(double from, double to, double t, Ease ease)
{
    if (t <= 0)
        return from;
    return t >= 1 ? to : from + (to - from) * curve(ease, t);
}

} // namespace lumo
