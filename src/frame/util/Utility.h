#pragma once

#include "platform/core/Geometry.h"

#include <cmath>

namespace lumo::Utility {

/// The distance between two points.
inline double _absXY(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The distance between two numbers.
inline double _abs2pt(double a, double b)
{
    return std::abs(a - b);
}

} // namespace lumo::Utility
