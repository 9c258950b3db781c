/*
 * Feeds a FramePacer made-up times in milliseconds and counts the ticks it hands out, so no test
 * really waits.
 */
#include "backends/host/FramePacer.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

int ticksAt(FramePacer& pacer, double nowMs, int frameRate = 32)
{
    int ticks = 0;
    while (pacer.takeTick(nowMs, frameRate))
        ++ticks;
    return ticks;
}

TEST(FramePacer, LateWakingAndSlowPaintsCostNoTicks)
{
    FramePacer pacer;
    int ticks = 0;
    // At 32 ticks a second, a minute owes 1920. Waking 3 ms late, or 400 ms when the count is a
    // multiple of 50, may lose none.
    for (double now = 0; now < 60'000; now = *pacer.nextDue() + (ticks % 50 == 0 ? 400 : 3))
        ticks += ticksAt(pacer, now);
    EXPECT_EQ(ticks + ticksAt(pacer, 59'999), 60 * 32);
}

TEST(FramePacer, NoTicksAreOwedForASuspensionOrALongStall)
{
    FramePacer pacer;
    ticksAt(pacer, 0);
    EXPECT_EQ(ticksAt(pacer, 100, 0), 0);
    EXPECT_FALSE(pacer.nextDue());
    EXPECT_EQ(ticksAt(pacer, 2000), 1);
    EXPECT_EQ(ticksAt(pacer, 3'600'000), 1);
}

} // namespace
} // namespace lumo
