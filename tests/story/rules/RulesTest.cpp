/*
 * Plays the story rules on a simulated clock and compares the news they give with what is
 * expected. The fixture is itself the listener: each callback adds a line to `news`, and run()
 * advances time frame by frame and hands the lines over. play() answers messages in turn, while
 * rebuild() replaces the rules but keeps the save, which separates what is stored from what a
 * scene merely remembers. Expected seconds count from the last answer, because play() returns
 * without waiting for the reply to it.
 */
#include "story/rules/LatestItem.h"
#include "support/SavedStory.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int fps = Stage::nominalFrameRate;
constexpr int best = 1;
constexpr int ok = 2;
constexpr int worst = 3;

struct RulesTest : testing::Test, SavedStory, RulesListener {
    RulesTest()
    {
        // The partner has to be in the save before the rules are built on it.
        save.chooseFirstPartner(1);
        rebuild();
    }

    void onUnlocked(CharNo c) override { news.push_back("unlocked " + std::to_string(c)); }
    void onMovedToTop(CharNo) override { }
    bool onArrival(CharNo c) override
    {
        news.push_back("message " + std::to_string(c));
        return true;
    }
    void onPost(CharNo c) override { news.push_back("post " + std::to_string(c)); }
    void _reload() override { }

    /// As a new home scene does.
    void rebuild() { rules.emplace(save, tables, host.clock, *this); }

    /// Runs so many seconds, and one frame for 0, and gives what happened in them.
    std::vector<std::string> run(int seconds)
    {
        for (int frame = 0; frame < std::max(1, seconds * fps); ++frame) {
            if (seconds > 0) {
                host.clock.advance(1000.0 / fps);
                rules->clock.step(fps);
            }
            rules->engine.henshin_check();
        }
        // Emptying the list makes each run report its own news and nothing earlier.
        return std::exchange(news, {});
    }

    /// Waits for each next message, reads it and answers it.
    void play(CharNo c, const std::vector<int>& replies)
    {
        // News that comes during the waiting is thrown away. The wait ends after 100 seconds, so a
        // story that sends nothing cannot hang the test.
        for (const int reply : replies) {
            for (int second = 0; second < 100 && !save.conversation(c).hasUnread(); ++second)
                run(1);
            rules->engine.notify_readed(c);
            rules->engine.recordAnswer(c, reply);
            // Clearing is checked first, and a cleared story is not tested for game over.
            if (!rules->outcome.checkGameClear(c))
                rules->outcome.checkGameOver(c);
            // Comes after recordAnswer, because the judgement is looked up by the number of
            // answers given so far.
            rules->outcome.getExp(
                c, StoryOutcome::pointsFor(tables.getHantei(c, save.conversation(c).answered(), reply)));
        }
    }

    std::optional<Rules> rules;
    std::vector<std::string> news;
};

TEST_F(RulesTest, TheClockCountsFramesAndCatchesUpAfterAnyAbsence)
{
    GameClock& clock = rules->clock;
    const double start = clock.gsNowTime();
    // This is one frame short of two seconds, yet the clock must show 1000: it moves in whole
    // seconds.
    for (int frame = 1; frame < 2 * fps; ++frame)
        clock.step(fps);
    EXPECT_EQ(clock.since(start), 1000);

    // Longer than 32 bits of milliseconds hold.
    host.clock.advance(60 * 24 * 3600 * 1000.0);
    clock._active();
    EXPECT_EQ(clock.gsNowTime(), host.clock.wallMs());
    // A single frame after catching up must not add the absence a second time.
    clock.step(fps);
    EXPECT_EQ(clock.gsNowTime(), host.clock.wallMs());
}

TEST_F(RulesTest, AnUnreadFirstMessageComesOnceForEachHomeScene)
{
    EXPECT_THAT(run(5), ElementsAre("unlocked 1", "message 1"));
    rebuild();
    EXPECT_THAT(run(5), ElementsAre("message 1"));
    EXPECT_EQ(save.conversation(1).messageStamp(1)->second, 5);
}

TEST_F(RulesTest, AReplyArrivesOnceOnItsDelayEvenWhenThatIsZero)
{
    play(1, {best});
    // The reply is due 30 seconds after the answer: silence for 29, then the message in the next
    // one.
    EXPECT_THAT(run(29), IsEmpty());
    EXPECT_THAT(run(1), ElementsAre("message 1"));
    EXPECT_THAT(run(5), IsEmpty());

    play(1, {best});
    play(2, {best});
    // With a delay of zero the reply comes in the very next frame, though no time has passed, and
    // the frame after it must not repeat it.
    EXPECT_THAT(run(0), ElementsAre("message 2"));
    EXPECT_THAT(run(0), IsEmpty());
    EXPECT_EQ(isNowMessage(save, tables, rules->outcome, 2), "바로 답장 가");
}

TEST_F(RulesTest, AnAnswerLaterThanNowCountsAsGivenNowSoTheWaitIsAtMostItsDelay)
{
    constexpr double year = 365 * 24 * 3600 * 1000.0;
    // The clock set back by a year since the answer, and the latest time that a save holds.
    for (const double answeredAt : {host.clock.wallMs() + year, 9.99e14}) {
        SCOPED_TRACE(answeredAt);
        // Starts the story over, so that the second time is tried from the same state as the
        // first.
        rules->engine.char_saisei(1);
        play(1, {best});
        save.conversation(1).setAnsweredAt(answeredAt);
        save.setLastHensinTime(answeredAt);
        rebuild();
        // An answer from the future gives no negative wait; the full 30 seconds run from the
        // reopening.
        EXPECT_EQ(rules->engine.waited(1), 0);
        EXPECT_LE(rules->engine.getPushHensinDelay(1), rules->engine.getHensinDelayMax(1) + 10'000);
        EXPECT_THAT(run(29), IsEmpty());
        // The stored time has been pulled back to the present, so later openings do not meet it
        // again.
        EXPECT_LE(save.conversation(1).answeredAt(), rules->clock.gsNowTime());
        EXPECT_THAT(run(1), ElementsAre("message 1"));
    }
}

TEST_F(RulesTest, EachCharacterUnlocksOnAnswersToTheOneBeforeInLineAndStaysUnlocked)
{
    save.chooseFirstPartner(3);
    EXPECT_THAT(save.lineOrder(), ElementsAre(3, 1, 2, 4, 5, 6));
    play(3, {best});
    // One answer is not enough; the second unlocks the next in line, here character 1, since 3 was
    // moved to the front.
    EXPECT_EQ(rules->unlocks.unlockedCount(), 1);
    play(3, {best});
    EXPECT_THAT(run(0), ElementsAre("unlocked 1", "message 1"));
    EXPECT_EQ(save.talkOrder(1), 1);
    EXPECT_EQ(save.talkOrder(2), 3);

    // Resetting story 3 removes the answers that unlocked character 1, but the unlocking itself
    // must last.
    rules->engine.char_saisei(3);
    rebuild();
    EXPECT_EQ(rules->unlocks.unlockedCount(), 2);
}

TEST_F(RulesTest, ARunOfPostsIsMadeTogetherOnceAndSurvivesTimeAway)
{
    play(1, {best, best});
    EXPECT_THAT(run(8), ElementsAre("unlocked 2", "message 2"));
    host.clock.advance(60'000);
    rebuild();
    // The whole minute passed between two scenes, so a single frame makes both posts and then the
    // reply, in that order.
    EXPECT_THAT(run(0), ElementsAre("post 1", "post 1", "message 1", "message 2"));
    rebuild();
    // The posts and the reply are not told again; the unread first message of character 2 is.
    EXPECT_THAT(run(1), ElementsAre("message 2"));

    ASSERT_EQ(save.posts().size(), 2U);
    EXPECT_EQ(save.posts().back().index, 1);
    EXPECT_EQ(save.posts().back().time, "12:01");
    EXPECT_EQ(save.unseenPosts(), 2);
}

TEST_F(RulesTest, HurryHeartsBringTheReplyAndItsPostsForward)
{
    play(1, {best, best});
    // Takes the unlocking of character 2 and its message out of the way.
    run(0);
    for (int heart = 0; heart < 3; ++heart)
        rules->engine.hurry(1);
    // After three hearts the posts come in the 6th second and the reply in the 15th, as 5 + 1 + 8
    // + 1.
    EXPECT_THAT(run(5), IsEmpty());
    EXPECT_THAT(run(1), ElementsAre("post 1", "post 1"));
    EXPECT_THAT(run(8), IsEmpty());
    EXPECT_THAT(run(1), ElementsAre("message 1"));
    EXPECT_EQ(rules->engine.getHensinDelayMax(1), 18000);
}

TEST_F(RulesTest, TheAnswersDecideTheEnding)
{
    struct Route {
        std::vector<int> replies;
        StoryState state;
        int points;
        Ending ending;
    };
    // The points fit a start of 100 with 20 for each best and 10 for each ok: two ok and three
    // best give 100 + 20 + 60 = 180. That is still a happy ending, while 170 is a normal one.
    for (const Route& route : std::vector<Route>{
             {{best, best, best, best, best}, StoryState::cleared, 200, Ending::happy},
             {{ok, ok, best, best, best}, StoryState::cleared, 180, Ending::happy},
             {{ok, ok, ok, best, best}, StoryState::cleared, 170, Ending::normal},
             {{worst, worst, worst}, StoryState::fatal, 80, Ending::bad2},
             {{best, best, best, worst}, StoryState::fatal, 160, Ending::bad1},
         }) {
        SCOPED_TRACE(testing::PrintToString(route.replies));
        // Each route needs a fresh story, or its points would add to those of the route before.
        rules->engine.char_saisei(1);
        play(1, route.replies);
        EXPECT_EQ(save.conversation(1).state(), route.state);
        EXPECT_EQ(save.conversation(1).points(), route.points);
        EXPECT_EQ(rules->outcome.endStory(1), route.ending);
    }
    // The last route failed on its fourth answer.
    EXPECT_EQ(save.conversation(1).fatalTalk(), 4);
    EXPECT_EQ(isNowMessage(save, tables, rules->outcome, 1), "<패배 엔딩1>");

    // play() already made the story fatal; this second check ends it, and an ended story sends
    // nothing more.
    rules->outcome.checkGameOver(1);
    EXPECT_EQ(save.conversation(1).state(), StoryState::ended);
    EXPECT_THAT(run(60), IsEmpty());
}

TEST_F(RulesTest, AResetStartsOneStoryOverAndKeepsItsEndings)
{
    // A post by character 2, which the reset of character 1 must leave in place.
    save.addPost({2, 0, "9:00", 0});
    play(1, {best, best, worst});
    rules->engine.hurry(1);
    EXPECT_TRUE(rules->outcome.markSeen(1, rules->outcome.endStory(1)));

    rules->engine.char_saisei(1);
    const Conversation talk = save.conversation(1);
    EXPECT_EQ(talk.state(), StoryState::playing);
    EXPECT_EQ(talk.points(), 100);
    // The counts are not negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(talk.shown() + talk.answered() + talk.choice(1), 0);
    EXPECT_FALSE(talk.answerStamp(1));
    EXPECT_THAT(save.posts(), ElementsAre(testing::Field(&TimeLineEntry::c, 2)));
    EXPECT_EQ(tables.getHensinDelay(1, 3), 6000);
    // False, because this ending was marked before the reset and is still remembered.
    EXPECT_FALSE(rules->outcome.markSeen(1, Ending::bad2));
    EXPECT_THAT(run(0), ElementsAre("message 1"));
}

} // namespace
} // namespace lumo
