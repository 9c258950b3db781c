#pragma once

#include "platform/ports/Clock.h"

namespace lumo {

/// Tells when the display has kept up a share of its frame rate for a while, so that a scene does not
/// start with a stutter.
class FrameRateGate {
public:
    /// A display that is too slow is waited for no longer than this.
    static constexpr double patienceMs = 5000;

    explicit FrameRateGate(const Clock& clock)
        : clock_(clock)
    {
    }

    void start(int fps, double share, double seconds)
    {
        framesNeeded_ = static_cast<int>(fps * seconds) * share;
        windowMs_ = seconds * 1000;
        renewPatience();
        startWindow();
    }

    void countFrame() { ++frames_; }
    void renewPatience() { waitingSince_ = clock_.elapsedMs(); }

    /// True when enough frames came within the window; when they came too slowly, a new window starts.
    bool passes()
    {
        if (clock_.elapsedMs() - waitingSince_ >= patienceMs)
            return true;
        if (frames_ < framesNeeded_)
            return false;
        const bool isInTime = clock_.elapsedMs() - windowStart_ <= windowMs_;
        if (!isInTime)
            startWindow();
        return isInTime;
    }

private:
    void startWindow()
    {
        frames_ = 0;
        windowStart_ = clock_.elapsedMs();
    }

    const Clock& clock_;
    double framesNeeded_ = 0;
    double windowMs_ = 0;
    double windowStart_ = 0;
    double waitingSince_ = 0;
    int frames_ = 0;
};

} // namespace lumo
