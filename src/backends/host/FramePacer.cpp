/*
 * Takes one tick a call and moves the due time on by one frame's length, so several late ticks
 * take several calls.
 */
#include "backends/host/FramePacer.h"

namespace lumo {

bool FramePacer::takeTick(double nowMs, int frameRate)
{
    if (frameRate <= 0) {
        due_.reset();
        return false;
    }
    if (!due_ || nowMs - *due_ > longestCatchUpMs)
        due_ = nowMs;
    if (nowMs < *due_)
        return false;
    *due_ += 1000.0 / frameRate;
    return true;
}

} // namespace lumo
