/*
 * Plays talks through the screen and checks what the player sees and hears: the wait for an
 * answer, the gauge, the help pages, pictures, banners and the list. The helpers of TalkTest drive
 * it all. In these tests answer() picks a reply and leaves the wait running, while play() also
 * goes on to the message that follows. Calling sounds() for nothing but its effect drops what was
 * heard so far, so that the next call reports just the step under test. Several tests restart the
 * game, some with edited save data, to see what state survives.
 */
#include "story/talk/TalkTest.h"

namespace lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using ConversationTest = TalkTest;

TEST_F(ConversationTest, AReplyIsReadTwentySecondsBeforeItsAnswerComes)
{
    openTalk();
    answer(2);
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨", "보통 하나"));
    // The label has to exist before its text can be read, hence waitFor first.
    const auto waitUntilLeft = [this](const char* time) {
        waitFor("saisoku_sita/nokori_time");
        ASSERT_TRUE(until([&] { return text("saisoku_sita/nokori_time") == time; }, 1000)) << time;
    };
    waitUntilLeft("00:20");
    EXPECT_EQ(text("status_txt"), " ");
    waitUntilLeft("00:19");
    EXPECT_EQ(text("status_txt"), "읽음");

    // The label still reads 00:00 for the whole last second, which is 32 frames: after 31 the
    // message is not there, and the next frame brings it.
    waitUntilLeft("00:00");
    sounds();
    frames(31);
    EXPECT_EQ(story().shown(), 1);
    frames(1);
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨", "보통 하나", "사진 나", "TK_1_1"));
    EXPECT_THAT(sounds(), ElementsAre("resSound"));
    // The message came into an open talk, so it counts as read at once.
    EXPECT_FALSE(story().hasUnread());
    waitUntilGone("saisoku_sita/nokori_time", 6);
}

TEST_F(ConversationTest, TheGaugeShowsWhatEachAnswerWasWorthAndHoldsThePlayerMeanwhile)
{
    // Each story starts at 50%, so the percentages show gains of 10 and 5 points and a loss of 5.
    // The effect's length differs with the judgement.
    const struct {
        int reply;
        const char* sound;
        int effectFrames;
        const char* percent;
    } cases[]{{1, "bigSound", 88, "60.0%"}, {2, "smallSound", 98, "55.0%"}, {3, "Bad_h_Sound", 112, "45.0%"}};

    for (const auto& [reply, sound, effectFrames, percent] : cases) {
        SCOPED_TRACE(reply);
        // Puts character 1 back to the start, so that each case begins at 50.0% again.
        home().rules.engine.char_saisei(1);
        frames(1);
        openTalk();
        answer(reply);
        sounds();
        frames(16);
        EXPECT_THAT(sounds(), ElementsAre(sound));
        EXPECT_EQ(node("point_gauge").alpha(), 0.2);
        frames(30);
        EXPECT_EQ(text("per_text"), "50.0%");
        for (const char* button : {"input_btn", "back_btn", "reset_btn"})
            tap(button);
        // Three buttons are tapped but two sounds are heard: one of the taps passes in silence.
        EXPECT_THAT(sounds(), ElementsAre("CancelSound", "CancelSound"));

        // The calls of 16 and 30 frames make 46, so this stops one frame before the end of the
        // effect: for the first case 88 - 47 = 41 brings the count to 87, and the single frame
        // below to 88.
        frames(effectFrames - 47);
        EXPECT_EQ(text("per_text"), percent);
        EXPECT_EQ(node("point_gauge").alpha(), 1);
        EXPECT_NEAR(node("TalkScene/_container").alpha(), 0.2, 1e-9);
        frames(1);
        EXPECT_LT(node("point_gauge").alpha(), 1);
        tap("back_btn");
        EXPECT_THAT(sounds(), ElementsAre("CancelSound"));
        frames(16);
        leaveTalk();
    }
}

TEST_F(ConversationTest, AFirstVisitBringsTheProfileAndEachHelpPageComesOnce)
{
    // Both marks must be cleared before the first tap, or the help would count as already seen.
    saveGame().set(Flag::fastTalkin, false);
    saveGame().set(Flag::fastHensin, false);
    tap("ListMC");
    EXPECT_TRUE(isShown("Profile_Pop"));
    wait(1);
    tap("Profile_Pop");
    waitUntilGone("Profile_Pop");
    for (const int page : {1, 2}) {
        EXPECT_EQ(clip("setumeiPop/setumei").currentFrame(), page);
        tap("setumeiPop/back_btn");
        waitUntilGone("setumeiPop");
        // The first page belongs to entering the talk and the second to the first answer, so the
        // answer has to be given between the two rounds.
        if (page == 1) {
            answer(1);
            waitOutJudgement();
        }
    }
    leaveTalk();
    tap("ListMC");
    wait(1);
    EXPECT_FALSE(isShown("Profile_Pop") || isShown("setumeiPop"));
}

TEST_F(ConversationTest, ARestartAtEachStateGivesBackTheSameConversation)
{
    // Takes the log, the percentage and the frame of the input button before the kill, and
    // compares them after the talk has been opened again.
    const auto expectSameAfterRestart = [this] {
        const auto before = std::tuple(log(), text("per_text"), clip("input_btn").currentFrame());
        killAndRestart();
        passTitle();
        openTalk();
        EXPECT_EQ(std::tuple(log(), text("per_text"), clip("input_btn").currentFrame()), before);
    };
    openTalk();
    expectSameAfterRestart();
    answer(3);
    waitOutJudgement();
    expectSameAfterRestart();
    EXPECT_EQ(text("status_txt"), "읽음");
    EXPECT_TRUE(isShown("saisoku_sita/nokori_time"));

    stop();
    // Longer than the wait of 30 seconds, so the answer falls due while the game is closed and
    // must be in the log on opening, without its sound.
    away(60);
    start();
    passTitle();
    sounds();
    openTalk();
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨", "별로 하나", "사진 다", "TK_1_1"));
    EXPECT_THAT(sounds(), Not(Contains("resSound")));
    play({2});
    EXPECT_EQ(log().back(), "STM_1_1");
    expectSameAfterRestart();
}

TEST_F(ConversationTest, APictureSentThisSecondFollowsItsTextAndNeverStraysIntoAnotherTalk)
{
    // Enters the talk just after its message has arrived from outside, so that the text is there
    // but its picture is still to come.
    const auto openOnArrival = [this] {
        waitOutJudgement();
        leaveTalk();
        ASSERT_TRUE(until([&] { return story().hasUnread(); }, 1000));
        tap("ListMC");
    };
    openTalk();
    answer(1);
    openOnArrival();
    // 20, 11 and 1 frames make 32, the one second by which the picture trails its text. The tap in
    // between must not bring it sooner.
    frames(20);
    sounds();
    tap("input_btn");
    frames(11);
    EXPECT_EQ(log().back(), "사진 가");
    frames(1);
    EXPECT_EQ(log().back(), "TK_1_1");
    EXPECT_THAT(sounds(), ElementsAre("CancelSound", "resSound"));

    answer(2);
    openOnArrival();
    frames(20);
    EXPECT_EQ(log().back(), "스탬프 나");
    // Leaves with 12 frames still to go before the picture, which must not turn up in the talk
    // opened next.
    leaveTalk();
    openTalk(2);
    wait(2);
    EXPECT_THAT(log(), ElementsAre("처음 뵙겠습니다"));
}

TEST_F(ConversationTest, APhotoFromDecemberIsThereAtOnceInAnyLaterMonth)
{
    openTalk();
    play({1});
    leaveTalk();
    // The stamp set here names no year, and a second later it would be January. The photo must
    // still count as due, and keep the time of its message.
    story().setMessageStamp(2, {.month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59});
    tap("ListMC");
    EXPECT_EQ(log().back(), "TK_1_1");
    EXPECT_EQ(text("talkBoxPhoto/time_txt"), "23:59");
}

TEST_F(ConversationTest, PostsAndOtherCharactersShowInBannersBadgesAndTheOrderOfTheList)
{
    openTalk();
    play({1});
    // The first reply alone causes no notice; the banners begin after the second answer, once the
    // posts and the other character are due.
    EXPECT_FALSE(isShown("_noticeMC"));
    answer(1);
    waitFor("InfoPop", 2);
    EXPECT_THAT(text("msg_text"), testing::EndsWith("처음 뵙겠습니다"));
    EXPECT_TRUE(isShown("_noticeMC"));
    wait(10);
    EXPECT_THAT(text("msg_text"), testing::EndsWith("타임라인이 갱신되었습니다."));
    waitForMessage();
    wait(3);
    leaveTalk();
    EXPECT_EQ(text("ListMC/name_txt"), home().game.tables.getHandle(1));
    EXPECT_EQ(text("btn2/in_txt"), "2");
    EXPECT_EQ(text("btn3/in_txt"), "2");

    openTalk(2);
    answer(1);
    waitOutJudgement();
    leaveTalk();
    // Answering moves a character to the top of the list, so the second now stands where the first
    // did.
    EXPECT_EQ(text("ListMC/name_txt"), home().game.tables.getHandle(2));
    tap("_fotter/btn3");
    // The newest post comes first: this is post 1, with post 0 below it.
    EXPECT_EQ(text("TimeLineBox/naiyou_txt"), "사진이 있는 글");
    EXPECT_EQ(findAll("TimeLineBox").size(), 2U);
}

TEST_F(ConversationTest, ANumberOutsideItsKeysRangeReadsAsItsFirstRunValue)
{
    openTalk();
    play({1});
    answer(1);
    waitOutJudgement();
    leaveTalk();
    // The callback changes the saved data between the kill and the restart, so the game meets
    // values it did not write itself.
    killAndRestart([](Value& data) {
        data.slot("newTimeLineFlg") = std::numeric_limits<int>::max();
        data.slot("meter_point").slot(1) = 1e300;
    });
    // Stops short of the title, so that the counter is read before the posts that are due raise
    // it.
    passCovers();
    EXPECT_EQ(saveGame().unseenPosts(), 0);
    EXPECT_EQ(story().points(), 100);
    // The two posts that were due count from nothing.
    passTitle();
    wait(12);
    EXPECT_EQ(text("btn3/in_txt"), "2");

    openTalk();
    waitForMessage();
    const int shown = story().shown();
    answer(1);
    waitOutJudgement();
    leaveTalk();
    killAndRestart([](Value& data) { data.slot("hensinTimeStampArray").slot(1) = 1e300; });
    passTitle();
    // No answer is pending any more, so the open talk shows the next message as overdue.
    openTalk();
    wait(1);
    EXPECT_EQ(story().shown(), shown + 1);
}

TEST_F(ConversationTest, AStoryThatTheTalkListHasRepairedCanBePlayedAgain)
{
    openTalk();
    play({1, 1});
    // With 7 in this slot after two answers, the story starts over from the talk list: a single
    // reply of 2 then leaves a log that begins with the first message.
    restartAtHome([](Value& data) { data.slot("ch_sinkoudo_tsArray").slot(1) = 7; });
    openTalk();
    play({2});
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨", "보통 하나", "사진 나", "TK_1_1"));
}

TEST_F(ConversationTest, AMessageClosesTheHurryMenuWhateverThePlayerIsDoing)
{
    // Three things the player may be in the middle of when the message arrives: one tap on the
    // input button, a quick run of taps after the panel was toggled, and a finger held on the
    // screen.
    const std::function<void()> doings[]{
        [this] { tap("input_btn"); },
        [this] { togglePanel(), tap("input_btn"), frames(1), tap("input_btn"); },
        [this] {
            // The finger stays down while the message arrives and is lifted only after it.
            togglePanel(), stage.pointer().press({320, 300});
        },
    };
    for (const auto& doing : doings) {
        home().rules.engine.char_saisei(1);
        frames(1);
        openTalk();
        const double meterY = node("hensin_meter").y();
        answer(1);
        waitOutJudgement();
        doing();
        frames(2);
        // Moves the answer far into the past, so the next message is overdue and comes with the
        // very next frame.
        story().setAnsweredAt(1);
        frames(1);
        ASSERT_EQ(story().shown(), 2);
        stage.pointer().release({320, 300});
        wait(1.5);
        EXPECT_FALSE(isShown("_under"));
        EXPECT_EQ(node("hensin_meter").y(), meterY);

        // The same button must now bring up the replies instead of the hurry menu, and a reply
        // must be taken.
        togglePanel();
        EXPECT_FALSE(isShown("_saisokuMenu"));
        tap("_select1");
        EXPECT_EQ(story().answered(), 2);
        wait(7);
        leaveTalk();
    }
}

TEST_F(ConversationTest, AScreenThatIsSlidingAwayTakesNoAnswer)
{
    openTalk();
    togglePanel();
    // The screen is still sliding when the reply is tapped, so the tap must neither count nor
    // leave the panel open for the next visit.
    tap("back_btn");
    tap("_select1");
    EXPECT_EQ(story().answered(), 0);
    wait(1);
    openTalk();
    EXPECT_FALSE(isShown("_under"));
    answer(1);
    EXPECT_EQ(story().answered(), 1);
}

} // namespace
} // namespace lumo
