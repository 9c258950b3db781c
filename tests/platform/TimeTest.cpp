/*
 * Checks signals, timers and tweens, mostly by the words that their listeners leave in the
 * fixture's log. takeLog() empties the log as it reads it, so each expectation covers just what
 * happened since the one before. Tests move time on themselves with frames() and away(). The
 * aliases give one fixture two suite names, since GoogleTest names a suite after the identifier in
 * TEST_F.
 */
#include "platform/StageFixture.h"
#include "platform/Tween.h"

namespace lumo {
namespace {

using Signals = StageFixture;
using Timing = StageFixture;

TEST_F(Signals, CallByPriorityAndBearListenersThatChangeThem)
{
    // Held by pointer so that a listener can destroy the signal in the middle of a call.
    auto signal = std::make_unique<Signal<>>();
    Handle cancelled = signal->connect(note("cancelled"));
    const Handle plain = signal->connect(note("plain"));
    Handle late;
    Handle meddler = signal->connect(
        [&, done = note("meddler")] {
            // The listener cancels itself and then still uses `done`, which lives in its own
            // closure, so the signal must keep the closure alive until the call returns. A
            // listener cancelled before its turn is skipped, and one added during a call waits for
            // the next emit().
            meddler.cancel();
            cancelled.cancel();
            late = signal->connect(note("late"));
            done();
        },
        1);
    signal->emit();
    EXPECT_EQ(takeLog(), "meddler plain");

    // Priority 1 puts this ahead of the others, which must still be called after the signal is
    // gone.
    const Handle destroyer = signal->connect([&] { signal.reset(); }, 1);
    signal->emit();
    EXPECT_EQ(takeLog(), "plain late");
}

TEST_F(Timing, TimersRunInOrderWithoutFramesAndDropMissedPeriods)
{
    stage.setFrameRate(0);
    const Handle tick = stage.enterFrame.connect(note("tick"));
    Handle cancelled = stage.timers().after(21, note("cancelled"));
    const Handle canceller = stage.timers().after(20, [&] { cancelled.cancel(); });
    const Handle once = stage.timers().after(15, note("once"));
    const Handle repeating = stage.timers().every(10, note("again"));
    // One step passes several due times. They run by time and not by creation: 10, 15, then 20,
    // where the canceller stops the timer due at 21. The repeating timer is called once, however
    // many of its periods the step covers.
    frames(1);
    EXPECT_EQ(takeLog(), "again once");
    EXPECT_FALSE(once.isActive());
    away(0.035);
    EXPECT_EQ(takeLog(), "again again again");
}

class Tweens : public StageFixture {
protected:
    Node& a = stage.top().add<Container>(stage);
    Node& b = stage.top().add<Container>(stage);
    Tween tween{stage};
};

TEST_F(Tweens, PlayInSeriesSideBySideAndBackward)
{
    b.hide();
    // The series lasts 1 + 1 seconds, or 64 frames at 32 a second. After 16 frames outQuint gives
    // 320 × (1 − 0.5^5) = 310. After 40, the second part is a quarter through: alpha 0.75, while
    // the half-second move stands at 50.
    const Motion motion = Motion::serial({Motion::to(a, {.x = 320}, 1, Ease::outQuint),
        Motion::parallel({Motion::fade(a, 1, 0, 1), Motion::to(b, {.y = 100, .visible = true}, 0.5)})});
    const auto poseAfter = [&](int count) {
        frames(count);
        return std::tuple(a.x(), a.alpha(), b.y(), b.visible());
    };

    tween.play(motion, note("there"));
    EXPECT_EQ(poseAfter(16), std::tuple(310, 1, 0, false));
    EXPECT_EQ(poseAfter(24), std::tuple(320, 0.75, 50, true));
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(poseAfter(24), std::tuple(320, 0, 100, true));
    EXPECT_EQ(takeLog(), "there");

    tween.play(motion.reversed(), note("back"));
    // 24 frames back from the end is the same moment as 40 frames from the start, hence the same
    // pose. Going back past the start of the second part hides b again.
    EXPECT_EQ(poseAfter(24), std::tuple(320, 0.75, 50, true));
    EXPECT_EQ(poseAfter(24), std::tuple(310, 1, 0, false));
    EXPECT_EQ(poseAfter(30), std::tuple(0, 1, 0, false));
    EXPECT_EQ(takeLog(), "back");
}

TEST_F(Tweens, StoppedOrReplacedNeverComplete)
{
    tween.play(Motion::to(a, {.x = 32}, 1), note("replaced"));
    // Replaces the first motion before a frame has passed, so a never moves. Stopping after 8 of
    // 32 frames leaves b at 8.
    tween.play(Motion::to(b, {.x = 32}, 1), note("stopped"));
    frames(8);
    tween.stop();
    frames(40);
    EXPECT_EQ(a.x(), 0);
    EXPECT_EQ(b.x(), 8);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Tweens, OutliveTheirTargetsAndMayBeReplayedOrDestroyedOnCompletion)
{
    auto owned = std::make_unique<Tween>(stage);
    owned->play(Motion::fade(a, 1, 0, 0.25), [&, done = note("first")] {
        owned->play(Motion::fade(b, 1, 0, 0), [&owned, done = note("second")] {
            // Destroys the tween from inside its own callback and then uses `done`, so the
            // callback must outlive the Tween that called it.
            owned.reset();
            done();
        });
        done();
    });
    const Handle gone = a.destroyed.connect(note("gone"));
    // The node is destroyed here, as "gone" in the log shows, so `a` must not be used afterwards.
    // The tween still runs its time and completes.
    a.removeFromParent();
    frames(10);
    EXPECT_EQ(takeLog(), "gone first second");
}

TEST(StageEnd, NodesCanStillReachTheNativeLayerAsTheyGo)
{
    // Declared outside the block because the listener writes to `natives` while the rig is being
    // torn down.
    Handle farewell;
    int natives = 0;
    {
        Rig rig;
        Stage& stage = rig.stage;
        stage.nativeLayer().add<Container>(stage);
        auto root = std::make_shared<Container>(stage);
        farewell = root->destroyed.connect([&] { natives = stage.nativeLayer().childCount(); });
        stage.top().addChildAt(std::move(root), 0);
    }
    EXPECT_EQ(natives, 1);
}

} // namespace
} // namespace lumo
