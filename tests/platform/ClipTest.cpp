/*
 * Plays a clip from a fixture file frame by frame and checks what its keys, stops and scripts do.
 * The clip is shown before each test, and overFrames reads a value, steps a frame and reads again,
 * so an expected list is a timeline. The lists show that the reel has six frames, after which it
 * wraps to the first.
 */
#include "platform/StageFixture.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Clips : public StageFixture {
protected:
    /// What `read` gives now and after each of the next frames.
    template <typename Read>
    auto overFrames(int count, Read read)
    {
        // The first value is read before a frame passes, so 4 values take 3 frames.
        std::vector values{read()};
        while (std::ssize(values) < count) {
            frames(1);
            values.push_back(read());
        }
        return values;
    }

    Clip& reel = show("Reel");
};

TEST_F(Clips, PlayAndWrapAlongTheirKeysEvenOffTheDisplayList)
{
    const auto loose = std::make_shared<Clip>(stage, "Reel");
    Node& mover = loose->child("mover");
    mover.setY(33);
    EXPECT_THAT(overFrames(7, [&] { return mover.x(); }), ElementsAre(0, 0, 50, 100, 100, 200, 0));
    EXPECT_EQ(mover.y(), 33);
}

TEST_F(Clips, ANestedClipStartsOverWhenItComesBackUnlessCodeDrivesIt)
{
    Clip& visitor = reel.clip("visitor");
    const auto shownFrame = [&] { return visitor.isShown() ? visitor.currentFrame() : 0; };
    // Zero stands for hidden: the visitor shows on the reel's frames 3 to 5. Left alone it
    // restarts at 1 when it comes back, but after gotoAndStop it returns at 7.
    EXPECT_THAT(overFrames(10, shownFrame), ElementsAre(0, 0, 1, 2, 3, 0, 0, 0, 1, 2));
    visitor.gotoAndStop(7);
    EXPECT_THAT(overFrames(6, shownFrame), ElementsAre(7, 7, 0, 0, 0, 7));
}

TEST_F(Clips, RestOnAStoppingFrameAndPlayOnFromIt)
{
    Clip& stopper = reel.clip("stopper");
    const auto frame = [&] { return stopper.currentFrame(); };
    EXPECT_THAT(overFrames(4, frame), ElementsAre(1, 2, 3, 3));
    stopper.gotoAndPlay(3);
    EXPECT_THAT(overFrames(3, frame), ElementsAre(3, 4, 1));
    // The stopper has 4 frames, so 99 is held at the last one.
    stopper.gotoAndStop(99);
    EXPECT_THAT(overFrames(2, frame), ElementsAre(4, 4));
}

TEST_F(Clips, ATextFollowsItsKeysAndKeepsWhatCodeWroteBetweenThem)
{
    TextField& caption = reel.textField("caption");
    reel.gotoAndStop(4);
    EXPECT_EQ(caption.text(), "<b>셋");
    caption.setText("내 글");
    reel.gotoAndStop(5);
    EXPECT_EQ(caption.text(), "내 글");
    reel.gotoAndStop(1);
    EXPECT_EQ(caption.text(), "처음");
}

TEST_F(Clips, ScriptsRunOnEveryArrival)
{
    // The reel already stands on frame 1, so this script runs as it is set. Frame 2 sends the reel
    // on to 5 before its number is read, and the second gotoAndStop(3) is no new arrival, so it
    // logs nothing.
    reel.setFrameScript(1, note("one"));
    reel.setFrameScript(2, [&] { reel.gotoAndPlay(5); });
    reel.setFrameScript(3, note("three"));
    reel.setFrameScript(5, note("five"));
    EXPECT_THAT(overFrames(4, [&] { return reel.currentFrame(); }), ElementsAre(1, 5, 6, 1));
    reel.gotoAndStop(3);
    reel.gotoAndStop(3);
    EXPECT_EQ(takeLog(), "one five one three");
}

TEST_F(Clips, AScriptMayReplaceItselfOrDropItsClip)
{
    reel.setFrameScript(1, [this, after = note("replaced")] {
        // Setting the script runs it at once, inside the one it replaces; the replaced one must
        // still own its captures when it goes on.
        reel.setFrameScript(1, note("new"));
        after();
    });
    EXPECT_EQ(takeLog(), "new replaced");

    auto loose = std::make_shared<Clip>(stage, "Reel");
    const Handle gone = loose->destroyed.connect(note("gone"));
    loose->setFrameScript(2, [&loose, after = note("dropped")] {
        loose.reset();
        after();
    });
    frames(3);
    EXPECT_EQ(takeLog(), "dropped gone");
}

TEST_F(Clips, WhatIsPlacedInASlotTakesOverItsMotionAndItsMask)
{
    const Node& seated = reel.place<Shape>("inner/seat", stage, Rect{0, -50, 80, 80}, Colour::rgb(0xFFFFFF));
    EXPECT_THAT(overFrames(3, [&] { return seated.isShown() ? seated.y() : -1; }), ElementsAre(-1, 25, 50));
    EXPECT_EQ(pixelAt({5, 5}), 0xFFFFFFu);
    EXPECT_EQ(pixelAt({70, 70}), 0u);
}

TEST_F(Clips, AMissingInstanceIsNamedWithItsFile)
{
    EXPECT_THAT([&] { reel.clip("inner").child("door"); },
        ThrowsMessage<AssetError>(HasSubstr("Reel.xml: inner has no instance \"door\"")));
    EXPECT_THROW(reel.textField("mover"), AssetError);
    EXPECT_THROW(reel.setFrameScript(7, [] {}), AssetError);
}

TEST_F(Clips, BoundsCountHiddenChildrenAndASetWidthScales)
{
    auto& group = stage.top().add<Container>(stage);
    group.add<Shape>(stage, Rect{0, 0, 10, 10}, Paint{});
    Node& hidden = group.add<Shape>(stage, Rect{30, 10, 10, 10}, Paint{});
    hidden.hide();
    group.moveTo({100, 200});
    // The children span 0 to 40, so a width of 80 scales x by 2: the hidden square lands at 100 +
    // 30 * 2 = 160 and is 20 wide.
    group.setWidth(80);
    EXPECT_EQ(group.bounds(), (Rect{100, 200, 80, 20}));
    EXPECT_EQ(hidden.stageBounds(), (Rect{160, 210, 20, 10}));
    EXPECT_EQ(hidden.fromStage({160, 210}), (Point{30, 10}));
}

} // namespace
} // namespace lumo
