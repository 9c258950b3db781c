#pragma once

#include <optional>

namespace lumo {

/// Says when ticks are due. The game clock counts them, so they keep to a fixed schedule: one that comes
/// late is made up, and lateness never adds up.
class FramePacer {
public:
    /// After a longer stall (a debugger, a stopped process) the schedule starts anew instead of racing.
    static constexpr double longestCatchUpMs = 5000;

    /// Takes a tick off the schedule if one is due. At a frame rate of 0 none is, and none is owed later.
    bool takeTick(double nowMs, int frameRate);
    /// Nothing while the frame rate is 0.
    std::optional<double> nextDue() const { return due_; }

private:
    std::optional<double> due_;
};

} // namespace lumo
