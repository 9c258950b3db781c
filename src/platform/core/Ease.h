#pragma once

namespace lumo {

enum class Ease {
    linear,
    in,
    out,
    inOut,
    outQuint,
    /// Overshoots a little, then settles.
    outBack,
    /// Stays at the start and jumps at the end.
    hold,
};

/// The value between `from` and `to` at progress `t`, from 0 to 1.
double interpolate(double from, double to, double t, Ease ease);

} // namespace lumo
