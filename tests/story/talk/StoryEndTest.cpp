/*
 * Follows a story to its ends: the fatal reply with its bad ending, and the last answer with a
 * normal or happy one. StoryEndTest starts each case at the third talk, whose third reply is
 * fatal. An ending begins 64 frames after the reply, so the cases stop at 63, or close the game
 * within that time, to see what the story holds in between. Endings once seen must outlive the
 * reset that starts a story over.
 */
#include "platform/display/TextField.h"
#include "story/talk/TalkTest.h"

namespace lumo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct StoryEndTest : TalkTest {
    StoryEndTest()
    {
        openTalk();
        play({1, 1});
    }

    std::string music() { return home().game.soundMaster.nowBGM(); }

    // Lists the seen endings in the order of fragmentEndings, not in the order they were reached.
    std::vector<Ending> seen()
    {
        std::vector<Ending> endings;
        std::ranges::copy_if(fragmentEndings, std::back_inserter(endings),
            [this](Ending ending) { return story().hasSeen(ending); });
        return endings;
    }

    void reopenAfterKill()
    {
        killAndRestart();
        passTitle();
        openTalk();
    }
};

TEST_F(StoryEndTest, AFatalReplyIsWarnedOfAndEndsTheStoryTwoSecondsLater)
{
    // The warning is there as soon as the message has come, before the panel is opened.
    EXPECT_TRUE(isShown("bunki_effect") && isShown("beat_heart"));
    togglePanel();
    EXPECT_EQ(music(), "bunki_cha");
    // Searching everywhere and searching the third reply alone must find the same hearts, so no
    // other reply is marked.
    EXPECT_EQ(findAll("bad_heart"), findAll("_select3/bad_heart"));
    EXPECT_THAT(dynamic_cast<TextField&>(node("_select3/in_txt")).formattedText(),
        MatchesRegex("나는 <font[^>]*><b>정말 좋아</b></font> 그래"));
    togglePanel();
    togglePanel();
    wait(2);
    EXPECT_EQ(music(), "bunki_cha");

    const int points = story().points();
    tap("_select3");
    EXPECT_TRUE(isShown("hukiEffect_women"));
    EXPECT_THAT(sounds(), Contains("mowamowaSound"));
    // One frame short of the two seconds. The warning and its music are gone by now and the story
    // is already fatal, but the ending has not begun.
    frames(63);
    tap("back_btn");
    tap("reset_btn");
    EXPECT_THAT(sounds(), ElementsAre("CancelSound", "CancelSound"));
    EXPECT_FALSE(isShown("hukiEffect_women") || isShown("bunki_effect") || isShown("saisoku_sita/nokori_time"));
    EXPECT_EQ(music(), "");
    EXPECT_EQ(story().state(), StoryState::fatal);

    frames(1);
    EXPECT_TRUE(isShown("badIn"));
    EXPECT_THAT(seen(), ElementsAre(Ending::bad2));
    // A fatal reply leaves the points as they were.
    EXPECT_EQ(story().points(), points);
}

TEST_F(StoryEndTest, AFatalReplyLeadsThroughItsEndingToTheResetWhichClosesTheTalk)
{
    answer(3);
    waitFor("EndingMovie");
    readToTheEnd();
    closeTheCard();
    takeTheFragment();
    ASSERT_TRUE(isShown("TalkScene"));

    // The dialog is already up after the ending; agreeing to it both resets the story and closes
    // the talk.
    tap("resetDialog/yes_btn");
    waitUntilGone("TalkScene", 32);
    EXPECT_EQ(home().openScreen, OpenScreen::TALK_LIST);
    EXPECT_EQ(text("ListMC/naiyou_txt"), "안녕 여름 씨");

    wait(1);
    openTalk();
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨"));
    EXPECT_EQ(text("per_text"), "50.0%");
    // The reset clears the log and the points but keeps the ending.
    EXPECT_THAT(seen(), ElementsAre(Ending::bad2));
    play({2});
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨", "보통 하나", "사진 나", "TK_1_1"));
}

TEST_F(StoryEndTest, AStoryClosedJustAfterAFatalReplyHearsNothingMoreAndGetsThatEnding)
{
    answer(3);
    kill();
    away(60);
    start();
    passTitle();
    std::vector<std::string> banners;
    // Looks at every frame for two seconds, since a banner may come and go between two longer
    // waits.
    for (int frame = 0; frame < 2 * Stage::nominalFrameRate; ++frame, frames(1)) {
        if (isShown("InfoPop"))
            banners.push_back(text("InfoPop/msg_text"));
    }
    // The message that would follow the fatal reply arrives nowhere: not in the list, the badge or a banner.
    const std::string row = listRow();
    EXPECT_EQ(text(row + "/naiyou_txt"), "나는 정말 좋아 그래");
    EXPECT_FALSE(isShown(row + "/_badge"));
    EXPECT_THAT(banners, Each(Not(HasSubstr("갈림길"))));
    EXPECT_FALSE(story().hasUnread());

    openTalk();
    EXPECT_EQ(log().back(), "나는 정말 좋아 그래");
    sounds();
    // With the ending pending, the panel has neither replies nor hurry menu to offer, and the tap
    // is just refused with a sound.
    togglePanel();
    EXPECT_FALSE(isShown("_select1") || isShown("_saisokuMenu"));
    EXPECT_THAT(sounds(), ElementsAre("CancelSound"));
    waitFor("badIn", 64);
    EXPECT_EQ(story().answered(), 3);
    EXPECT_THAT(seen(), ElementsAre(Ending::bad2));

    reopenAfterKill();
    EXPECT_EQ(log().back(), "나는 정말 좋아 그래");
    EXPECT_FALSE(isShown("bunki_effect"));
    togglePanel();
    EXPECT_FALSE(isShown("_select1"));
    // Once the ending has begun it does not start by itself after a restart; this button leads to
    // it.
    tap("ending_btn");
    EXPECT_TRUE(isShown("badIn"));
}

TEST_F(StoryEndTest, AFatalReplyLeftOnTheOpenTalkGetsNoAnswerBeforeItsEnding)
{
    answer(3);
    kill();
    // Longer than the two seconds, so the ending is overdue on opening. No further message may
    // slip in before it.
    away(4);
    start();
    passTitle();
    openTalk();
    const std::size_t rows = log().size();
    wait(2);
    EXPECT_TRUE(isShown("badIn"));
    EXPECT_EQ(log().size(), rows);
    EXPECT_EQ(story().shown(), 3);
}

// The points before the last answer, and the ending they should lead to.
struct LastAnswerTest : StoryEndTest, testing::WithParamInterface<std::pair<int, Ending>> { };

TEST_P(LastAnswerTest, ItsOwnPointsCountTowardTheEndingAndNothingMoreArrives)
{
    const auto [pointsBefore, ending] = GetParam();
    play({1, 1});
    story().setPoints(pointsBefore);
    togglePanel();
    // The last talk offers one reply only.
    EXPECT_FALSE(isShown("_select2") || isShown("_select3"));
    tap("_select1");
    // Read after the tap and compared at the end, to show that the last answer sets no further
    // message going.
    const double lastArrival = saveGame().lastHensinTime();
    frames(63);
    EXPECT_EQ(story().state(), StoryState::cleared);
    frames(1);
    EXPECT_TRUE(isShown("nomalIn"));
    EXPECT_THAT(seen(), ElementsAre(ending));

    EXPECT_EQ(log().back(), "최고 끝");
    EXPECT_EQ(saveGame().lastHensinTime(), lastArrival);
}

// The best reply is worth 20 of 200 points: 160 + 20 = 180 is exactly 90% and ends happily, while
// 159 + 20 = 179 falls just short.
INSTANTIATE_TEST_SUITE_P(AtNinetyPercent, LastAnswerTest,
    testing::Values(std::pair(160, Ending::happy), std::pair(159, Ending::normal)));

TEST_F(StoryEndTest, AClearedStoryRestsInSilenceAndARetryStartsItOverWithItsEndings)
{
    // Planted so that there is an ending for the retry to keep.
    story().markSeen(Ending::bad1);
    play({1, 1});
    answer(1);
    // The kill comes before the ending has begun, so the ending just earned is not marked, and
    // bad1 alone is found below.
    reopenAfterKill();
    sounds();
    wait(3);
    EXPECT_THAT(sounds(), Not(Contains("resSound")));

    togglePanel();
    tap("retry_btn");
    wait(1);
    tap("resetDialog/yes_btn");
    waitUntilGone("TalkScene");
    wait(1);
    openTalk();
    EXPECT_THAT(log(), ElementsAre("안녕 여름 씨"));
    EXPECT_EQ(text("per_text"), "50.0%");
    EXPECT_THAT(seen(), ElementsAre(Ending::bad1));
    // The story must take replies again from the first talk, and not just look empty.
    answer(2);
    EXPECT_EQ(story().answered(), 1);
}

} // namespace
} // namespace lumo
