/*
 * Covers the hurry menu, where each tap sends a heart that takes a second off the wait when it
 * lands. HurryTest starts every case in the middle of a wait with the menu open, and reads both
 * the engine's delay and the label on the meter. The cut falls on landing and not on the tap, so
 * the cases look at hearts in flight, at leaving the talk and at a message that overtakes them.
 */
#include "story/talk/TalkTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Character 1's thirty-second wait, with the hurry menu open.
struct HurryTest : TalkTest {
    HurryTest()
    {
        openTalk();
        answer(1);
        waitOutJudgement();
        togglePanel();
    }

    void sendHearts(int count)
    {
        for (int heart = 0; heart < count; ++heart)
            tap("saisoku_btn");
    }
    // The wait as cut so far, not the time that is left.
    double delaySeconds() { return home().rules.engine.getHensinDelay(1) / 1000; }
    std::string timeLeft() { return text("meter_hukidasi/nokori_time"); }
    void waitUntilLeft(const char* time)
    {
        ASSERT_TRUE(until([&] { return timeLeft() == time; }, 1000));
    }
};

TEST_F(HurryTest, EachHeartFliesToThePhoneAndCutsASecond)
{
    waitUntilLeft("00:20");
    sendHearts(3);
    frames(69);
    // After 69 frames the hearts touch the phone but nothing is cut; two frames later all three
    // seconds go. The label falls from 20 to 15: two seconds passed in 71 frames, and three were
    // cut.
    EXPECT_EQ(delaySeconds(), 30);
    for (const Node* heart : findAll("saisokuHeart"))
        EXPECT_TRUE(heart->overlaps(node("aite_keitai")));
    frames(2);
    EXPECT_FALSE(isShown("saisokuHeart"));
    EXPECT_EQ(timeLeft(), "00:15");
    EXPECT_DOUBLE_EQ(node("meter_hukidasi").x(), -6.5);
    wait(16);
    EXPECT_EQ(story().shown(), 2);
}

TEST_F(HurryTest, FortyNineFlyAtOnceAndLeavingStopsThemWithoutACut)
{
    sounds();
    sendHearts(50);
    // The fiftieth tap is heard but adds no heart.
    EXPECT_EQ(findAll("saisokuHeart").size(), 49U);
    EXPECT_EQ(sounds().size(), 50U);
    frames(30);
    leaveTalk();
    openTalk();
    togglePanel();
    sendHearts(1);
    wait(3);
    // Only the heart sent after coming back has cut: 30 - 1 = 29. The 49 left in flight cost
    // nothing.
    EXPECT_EQ(delaySeconds(), 29);
}

TEST_F(HurryTest, TheLastSecondCannotBeHurriedAndLateHeartsSpareTheNextWait)
{
    waitUntilLeft("00:02");
    frames(31);
    // A heart needs over two seconds to land, so these two are still flying when the message
    // comes, and must vanish without a cut.
    sendHearts(2);
    waitUntilLeft("00:01");
    sounds();
    sendHearts(1);
    EXPECT_THAT(sounds(), IsEmpty());
    waitForMessage();
    EXPECT_FALSE(isShown("saisokuHeart"));

    wait(1);
    answer(1);
    wait(7);
    // The second wait has its full length, and the menu takes hearts again.
    EXPECT_EQ(delaySeconds(), 18);
    togglePanel();
    sounds();
    sendHearts(1);
    EXPECT_THAT(sounds(), ElementsAre("heartTouchSound"));
}

TEST_F(TalkTest, AWaitOfNoTimePutsTheMetersBalloonAtItsEnd)
{
    openTalk();
    play({1, 1});
    wait(3);
    leaveTalk();
    openTalk(2);
    answer(1);
    frames(1);
    // A wait of zero seconds gives no share of time by which to place the balloon, so it has to
    // stand at a fixed end.
    EXPECT_EQ(clip("hensin_meter").child("meter_hukidasi").x(), 185);
}

TEST(Countdown, GivesTheMinutesAsManyDigitsAsTheyNeed)
{
    EXPECT_EQ(countdownText(7), "00:07");
    EXPECT_EQ(countdownText(90), "01:30");
    // Minutes neither stop at 99 nor roll over into hours.
    EXPECT_EQ(countdownText(6000), "100:00");
}

} // namespace
} // namespace lumo
