/*
 * Moves a MyScroll list with finger events and single frames and checks where the rows and the
 * list end up. The fixture is itself the Rig and calls play_loop on each frame, which is where
 * flings, springs and the hiding of rows take effect. Rows are entered between _start and
 * OrderDepth, and a frame has to pass before their visibility is read.
 */
#include "frame/MyScroll.h"
#include "backends/headless/Rig.h"
#include "platform/display/Clip.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

/// The view runs from y 72 to 728, and the container rests in its middle.
constexpr double restingY = 400;
constexpr double viewTop = 72;
constexpr double viewBottom = 728;

struct Scroller : testing::Test, Rig {
    Clip& area()
    {
        auto& clip = stage.top().add<Clip>(stage, "ListArea");
        clip.moveTo({320, restingY});
        return clip;
    }

    Container& masked(Container& container)
    {
        container.setMask(area());
        return container;
    }

    std::shared_ptr<Node> newRow()
    {
        // The origin is the row's centre. With 110 given to a height of 100, 5 points stay free
        // above and below.
        return rows.emplace_back(std::make_shared<Shape>(stage, Rect{-300, -50, 600, 100}, Colour{}));
    }

    void fill(int count)
    {
        scroll._start();
        for (int i = 0; i < count; ++i)
            scroll._entry(newRow(), 110);
        scroll.OrderDepth(MyScroll::listStart);
        frames(1);
    }

    // No frame passes between the steps, so the last step alone sets the speed of the fling.
    void dragBy(std::initializer_list<double> steps)
    {
        Point at{320, 400};
        finger.press(at);
        for (const double step : steps)
            finger.move(at = {at.x, at.y + step});
        finger.release(at);
    }

    // area() runs twice here: the first clip becomes the list and the second, at the same place,
    // its mask.
    Container& list = masked(area());
    MyScroll scroll{list};
    // Declared after scroll and so destroyed before it: no frame can reach a scroller that is
    // gone.
    Handle loop = stage.enterFrame.connect([this] { scroll.play_loop(); });
    PointerRouter& finger = stage.pointer();
    std::vector<std::shared_ptr<Node>> rows;
};

TEST_F(Scroller, StacksRowsShowsEitherEndAndHidesWhatIsOutOfView)
{
    fill(20);
    EXPECT_EQ(rows.front()->stageBounds().y, viewTop + 5);
    // Hiding leaves a margin. Row 6 starts at 72 + 6 * 110 + 5 = 737, just below the view, and
    // stays visible, while row 7 at 847 does not.
    EXPECT_TRUE(rows[6]->visible());
    EXPECT_FALSE(rows[7]->visible());

    // The background has been listed by now, which must not upset the recorded heights.
    scroll._entry(newRow(), 200, 15);
    frames(1);
    // Centres lie half of each height apart: 110 / 2 + 200 / 2 = 155.
    EXPECT_EQ(rows.back()->position(), (Point{15, rows[19]->y() + 155}));
    EXPECT_EQ(rows.back()->stageBounds().bottom(), viewBottom);
    EXPECT_FALSE(rows.front()->visible());

    scroll.destroyContainer();
    scroll._entry(newRow(), 110);
    // Stacking begins at the top again, so the recorded heights went with the rows.
    EXPECT_EQ(rows.back()->y(), rows.front()->y());
    EXPECT_EQ(list.childCount(), 2);
}

TEST_F(Scroller, PairsRowsInTwoColumns)
{
    for (int i = 0; i < 3; ++i)
        scroll._entry_y(newRow(), 110);
    EXPECT_EQ(rows[0]->y(), -110);
    EXPECT_EQ(rows[1]->y(), -110);
    EXPECT_EQ(rows[2]->y(), 0);
}

TEST_F(Scroller, DragsFromElevenPointsAndFlingsUntilSlowOrTouched)
{
    fill(20);
    dragBy({-10.9});
    frames(1);
    EXPECT_EQ(list.y(), restingY);

    dragBy({-11, -20});
    // Below 11 points nothing moves. Once that is reached the whole way counts, so the list moves
    // by 31 and not by 20.
    EXPECT_EQ(list.y(), restingY - 31);
    frames(1);
    EXPECT_NEAR(list.y(), restingY - 31 - 18.4, 1e-9);
    // 20 points a frame, less 8 % a frame, is last above 0.2 on the 55th.
    frames(100);
    EXPECT_NEAR(list.y(), restingY - 31 - 227.66, 0.01);

    dragBy({-30});
    const double caught = list.y();
    // A press and release without a move, which is enough to stop the fling of the drag before.
    dragBy({});
    frames(5);
    EXPECT_EQ(list.y(), caught);
}

TEST_F(Scroller, SpringsBackExactlyAfterAFlingAndNearlyAfterAPull)
{
    fill(3);
    scroll.destroyContainer();
    fill(2);
    dragBy({80});
    frames(60);
    EXPECT_EQ(list.y(), restingY);

    // The last step of 0 leaves no speed, so this is a pull and not a fling. The spring takes back
    // 11.5 of the 100 points in the first frame and is still about 1.64 short after 101.
    dragBy({-100, 0});
    frames(1);
    EXPECT_NEAR(list.y(), restingY - 88.5, 1e-9);
    frames(100);
    EXPECT_NEAR(list.y(), restingY - 1.64, 0.1);
}

TEST_F(Scroller, ATapCountsWithin200MillisecondsAnd50Points)
{
    fill(2);
    finger.press({320, 400});
    const auto acceptsAt = [this](double y) { return scroll.acceptsTap({pointer::release, {320, y}}); };
    clock.advance(200);
    // Both limits are inclusive: 50 points away after 200 ms still counts. 51 points, or 201 ms
    // without any movement, does not.
    EXPECT_TRUE(acceptsAt(450));
    EXPECT_FALSE(acceptsAt(349));
    clock.advance(1);
    EXPECT_FALSE(acceptsAt(400));
}

TEST_F(Scroller, LeavingEndsADragInAFlingAndOnceOffItNeitherMovesNorSeesTheFinger)
{
    fill(20);
    finger.press({320, 400});
    finger.move({320, 350});
    EXPECT_TRUE(scroll.isDragging());
    finger.leave();
    frames(1);
    // The drag moved 50 in one step, so the first frame of the fling adds 50 * 0.92 = 46.
    EXPECT_NEAR(list.y(), restingY - 50 - 46, 1e-9);

    scroll._stop();
    dragBy({-30});
    frames(5);
    EXPECT_NEAR(list.y(), restingY - 50 - 46, 1e-9);
}

TEST_F(Scroller, LeavesTheVisibilityOfAnOwnersRowsAlone)
{
    fill(20);
    // At the list's end row 1 would be hidden and row 18 shown. As the owner claims both, they
    // keep what they had from the list's start: row 1 visible, row 18 hidden.
    scroll.keepsOwnVisibility
        = [this](const Node& row) { return &row == rows[1].get() || &row == rows[18].get(); };
    scroll.OrderDepth(MyScroll::listEnd);
    frames(1);
    EXPECT_TRUE(rows[1]->visible());
    EXPECT_FALSE(rows[2]->visible());
    EXPECT_FALSE(rows[18]->visible());
    EXPECT_TRUE(rows[19]->visible());
}

} // namespace
} // namespace lumo
