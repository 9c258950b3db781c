/*
 * Looks at the talk's log as it is laid out and drawn: names in old messages, the size of
 * balloons, taps on faces and photos, and rows that must not be hidden. Two cases concern the cost
 * of drawing: a quiet wait must repaint little, and what a new row draws must have been announced
 * on an earlier tick. The layout case runs on two screen sizes, because the room between the back
 * button and the input button depends on the screen.
 */
#include "story/talk/TalkTest.h"

#include "platform/display/DrawList.h"

namespace lumo {
namespace {

using testing::ElementsAre;

using MessageLogTest = TalkTest;

TEST_F(MessageLogTest, AChangedNameShowsInOldMessagesAsItWasTyped)
{
    openTalk();
    play({1});
    EXPECT_EQ(log().front(), "안녕 여름 씨");
    // One name looks like markup and the other holds an emoji; both must come out letter for
    // letter, and in a message that was already in the log.
    for (const std::string name : {"<b>&", "별😀"}) {
        leaveTalk();
        tap("_fotter/btn4");
        closeInterstitial();
        tap("prof_btn");
        wait(1);
        retype(name);
        tap("Prof_pop2/exit_btn");
        waitUntilGone("Prof_pop2");
        tap("_fotter/btn2");
        openTalk();
        EXPECT_THAT(log(), ElementsAre("안녕 " + name + " 씨", "최고 하나", "사진 가", "TK_1_1"));
    }
}

TEST_F(MessageLogTest, ABalloonFitsItsTextAndALongLineWraps)
{
    for (const std::string name : {"별😀", "아주아주 긴 이름을 가진 여름날의 손님"}) {
        saveGame().setLastName(name);
        openTalk();
        EXPECT_THAT(log(), ElementsAre("안녕 " + name + " 씨"));
        const Rect words = node("talk_txt").stageBounds();
        const Rect balloon = node("_fukidashi").stageBounds();
        EXPECT_TRUE(balloon.contains(words));
        // A balloon is 60 wider than its words until the long name makes it wrap, where the width
        // stays at 510.
        EXPECT_DOUBLE_EQ(balloon.width, name.starts_with("아주") ? 510 : words.width + 60);
        leaveTalk();
    }
}

TEST_F(MessageLogTest, AFaceOrAPhotoOpensOnAQuickTapAndALongPressShowsTheGauge)
{
    openTalk();
    play({1});
    // Taken before the dialogs open, since the same spot is pressed, released and later tapped.
    const Point face = node("talkBoxPhoto/faceBmp").stageBounds().centre();
    stage.pointer().press(face);
    // Held for 16 frames the press shows the gauge, so letting go must restore the talk and not
    // open the profile.
    frames(16);
    EXPECT_EQ(node("point_gauge").alpha(), 1);
    stage.pointer().release(face);
    frames(16);
    EXPECT_EQ(node("TalkScene/_container").alpha(), 1);
    EXPECT_FALSE(isShown("Profile_Pop"));

    tap("talkBoxPhoto/photoContainer");
    EXPECT_TRUE(isShown("PhotoDialog/TK_1_1"));
    wait(1);
    tapAt({320, 480});
    tapAt(face);
    EXPECT_TRUE(isShown("Profile_Pop"));
}

TEST_F(MessageLogTest, WaitingRepaintsNextToNothing)
{
    openTalk();
    answer(1);
    waitOutJudgement();
    // Painted once beforehand, so that the sum holds only what changes during the wait.
    paint();
    double pixels = 0;
    for (int frame = 0; frame < 96; ++frame) {
        frames(1);
        for (const Rect& region : paint())
            pixels += region.width * region.height;
    }
    // The areas of 96 frames are added up, and together they must stay below an eighth of one full
    // screen.
    EXPECT_LT(pixels, Stage::width * Stage::height / 8);
}

struct LogLayoutTest : TalkTest, testing::WithParamInterface<Size> {
    LogLayoutTest()
        : TalkTest(shortStories({.device = DeviceProfile::android, .screen = GetParam()}))
    {
    }

    // A row has to lie wholly between the bottom of the back button and the top of the input
    // button.
    void expectInPlainView(const Node& row)
    {
        EXPECT_GE(row.stageBounds().y, node("TalkScene/back_btn").stageBounds().bottom());
        EXPECT_LE(row.stageBounds().bottom(), node("input_btn").stageBounds().y);
    }
};

TEST_P(LogLayoutTest, TheNewestRowIsNeverCoveredAndTheOldestCanBeReached)
{
    openTalk();
    for (int talk = 1; talk <= 4; ++talk) {
        SCOPED_TRACE(talk);
        togglePanel();
        // The newest face is the last one found, and its parent is the whole row, whether text or
        // picture.
        expectInPlainView(*findAll("TalkScene/_container/faceBmp").back()->parent());
        tap("_select2");
        waitOutJudgement();
        const Node& reply = *findAll("TalkBox_S").back();
        expectInPlainView(reply);
        // The open panel reaches higher than the input button, so the reply must clear its frame
        // as well.
        EXPECT_LE(reply.stageBounds().bottom(), node("hukidasi_waku").stageBounds().y);
        waitForMessage();
        wait(3);
    }

    togglePanel();
    // Eight pulls of 280 each, to bring the top of the log into view; the wait after them lets the
    // log come to rest.
    for (int drag = 0; drag < 8; ++drag) {
        stage.pointer().press({320, 140});
        stage.pointer().move({320, 420});
        stage.pointer().release({320, 420});
    }
    wait(4);
    EXPECT_EQ(text("talk_txt"), "안녕 여름 씨");
    expectInPlainView(node("TalkBox_C"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LogLayoutTest, testing::Values(Size{640, 960}, Size{1080, 2340}));

TEST_F(MessageLogTest, AnAnswerAndTheMessageThatFollowsAreMadeReadyBeforeTheyCome)
{
    openTalk();
    struct Foreseen {
        std::uint64_t tick;
        /// Kept, so that no address is used again.
        std::shared_ptr<const Drawable> content;
    };
    std::vector<Foreseen> foreseen;
    std::uint64_t messageCameOn = 0;
    // Runs with every tick, emptying the stage's list of foreseen drawables and noting the tick on
    // which each one turned up, as well as the first tick on which the story awaits the player.
    const Handle probe = stage.enterFrame.connect(
        [&] {
            for (Placed<Drawable>& placed : stage.takeForeseen())
                foreseen.push_back({stage.tickCount(), std::move(placed.content)});
            if (!messageCameOn && story().awaitsPlayer())
                messageCameOn = stage.tickCount();
        },
        -1);
    // Whether all that these parts of a row draw was foreseen before that tick.
    const auto wasForeseenBefore = [&](const std::vector<const Node*>& parts, std::uint64_t tick) {
        std::vector<Placed<Drawable>> drawn;
        for (const Node* part : parts)
            std::ranges::move(drawablesUnder(*part, {}), std::back_inserter(drawn));
        // Nothing drawn must not pass for everything foreseen, as all_of is true for an empty
        // range.
        return !drawn.empty() && std::ranges::all_of(drawn, [&](const Placed<Drawable>& placed) {
            // Compares the pointers and not the looks: the very drawable that was prepared has to
            // be the one used.
            return std::ranges::any_of(foreseen,
                [&](const Foreseen& ahead) { return ahead.content == placed.content && ahead.tick < tick; });
        });
    };
    // Its balloon and its words: the time beside it is written as it comes.
    const auto words = [&](std::string_view row) {
        const auto& newest = static_cast<const Clip&>(*findAll(row).back());
        return std::vector<const Node*>{&newest.child("_fukidashi"), &newest.child("talk_txt")};
    };
    // The first message brings a photo.
    for (const int reply : {1, 2}) {
        SCOPED_TRACE(reply);
        togglePanel();
        // The tap takes effect on the next tick, so the content must have been announced by now.
        const std::uint64_t tappedOn = stage.tickCount() + 1;
        tap("_select" + std::to_string(reply));
        frames(1);
        EXPECT_TRUE(wasForeseenBefore(words("TalkBox_S"), tappedOn));

        // Zero lets the probe note the next arrival. Should none come, no tick is below zero and
        // the check fails.
        messageCameOn = 0;
        waitForMessage();
        wait(1);
        EXPECT_TRUE(wasForeseenBefore(words("TalkBox_C"), messageCameOn));
        if (reply == 1) {
            EXPECT_TRUE(wasForeseenBefore({&node("talkBoxPhoto/photoContainer")}, messageCameOn));
        }
        // Otherwise drawables of the first round could vouch for the second.
        foreseen.clear();
    }
}

} // namespace
} // namespace lumo
