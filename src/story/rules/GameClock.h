#pragma once

#include "platform/ports/Clock.h"

namespace lumo {

/// The clock on which every delay is measured. It starts from the wall clock and then counts frames, in
/// whole seconds, so a slow display slows the story down rather than skipping through it.
class GameClock {
public:
    explicit GameClock(const Clock& wall)
        : wall_(wall)
        , startMs_(wall.wallMs())
    {
    }

    /// Milliseconds since the epoch.
    double gsNowTime() const { return startMs_ + static_cast<double>(timeCnt_); }
    double since(double time) const { return gsNowTime() - time; }
    const Clock& wall() const { return wall_; }

    /// One frame.
    void step(int fps)
    {
        if (++frames_ < fps)
            return;
        frames_ = 0;
        timeCnt_ += 1000;
    }

    /// Catches up with the wall clock after a suspension, so that the time away counts.
    void _active()
    {
        timeCnt_ += static_cast<std::int64_t>(wall_.wallMs() - gsNowTime());
        frames_ = 0;
    }

private:
    const Clock& wall_;
    double startMs_;
    std::int64_t timeCnt_ = 0;
    int frames_ = 0;
};

} // namespace lumo
