/*
 * Follows an ending from its intro through the movie and the closing card to the fragment and
 * reset dialogs, and checks what each way of viewing leaves in the save. An ending is started by
 * losing the story, by calling setEnding, or as a replay. The dialogs wait beneath the card, so
 * the tests close the card before they answer them. First viewings, repeats and replays differ in
 * whether the movie can be skipped and which dialogs follow.
 */
#include "screens/endings/EndingTest.h"

namespace lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct EndingFlowTest : EndingTest {
    std::vector<std::string> picturesIn(std::string_view holder)
    {
        std::vector<std::string> names;
        for (const auto& picture : clip(holder).children())
            names.push_back(picture->symbol());
        return names;
    }

    // Looked up anew at each call, so it also reads the current save after a restart.
    Conversation story() { return saveGame().conversation(1); }
};

TEST_F(EndingFlowTest, EachIntroSoundsOnItsFramesAndThenHandsOver)
{
    using Cues = std::map<std::string, std::vector<int>>;
    // Maps each sound to the frames on which it is heard; the same list serves both in-story rows
    // for the third bad ending.
    const Cues cracks{{"hibi1Sound", {38}}, {"hibi2Sound", {62, 91, 105, 111, 114}}, {"hibi3Sound", {154}}};
    const struct {
        Ending ending;
        Viewing viewing;
        const char* intro;
        int handOver;
        Cues cues;
    } cases[] = {
        {Ending::bad3, Viewing::inStory, "badIn", 291, cracks},
        {Ending::normal, Viewing::inStory, "nomalIn", 222, {{"BeatSound", {60, 100, 128, 151, 172, 193, 215}}}},
        {Ending::bad3, Viewing::replay, "kuroFade", 79, {}},
        {Ending::afterStory, Viewing::replay, "siroFade", 79, {}},
        {Ending::bad3, Viewing::inStory, "badIn", 291, cracks},
        {Ending::normal, Viewing::replay, "siroFade", 79, {}},
    };
    for (const auto& [ending, viewing, intro, handOver, cues] : cases) {
        SCOPED_TRACE(intro);
        home().endings.setEnding(1, ending, viewing);
        events();
        Cues heard;
        // Counting starts at 2, so a handover at 291 means that the intro was still up for 289
        // single steps.
        int frame = 2;
        for (; isShown(intro); ++frame) {
            ASSERT_FALSE(isShown("EndingMovie"));
            // The intro has to catch taps in the middle of the stage, or the home scene beneath it
            // could be operated.
            ASSERT_TRUE(stage.pointer().targetAt({320, 800}).isInside(node(intro))) << frame;
            // Reading the events on every frame empties them, which ties each sound to the frame
            // it was heard on.
            for (const std::string& sound : events(EventKind::sound))
                heard[sound].push_back(frame);
            frames(1);
        }
        EXPECT_EQ(frame, handOver);
        EXPECT_EQ(heard, cues);
        readToTheEnd();
        closeTheCard();
        // Repeats and replays earn no fragment, so the dialog is answered only where it appears.
        if (isShown("kakeraDialog"))
            takeTheFragment();
    }
}

TEST_F(EndingFlowTest, AFirstViewingEarnsAFragmentAndThenOffersTheReset)
{
    // With two endings already seen, the one reached here earns the third fragment.
    story().markSeen(Ending::happy);
    story().markSeen(Ending::bad1);
    loseTheStory();
    waitFor("EndingMovie");
    EXPECT_FALSE(isShown("skip_btn"));
    readToTheEnd();
    // Even after ten seconds the fragment's animation has not moved, because it waits until the
    // card above it is closed.
    wait(10);
    EXPECT_EQ(clip("kakeraDialog/haikei").currentFrame(), 1);

    closeTheCard();
    waitForFrame("kakeraDialog/haikei", 123);
    EXPECT_THAT(events(EventKind::sound), Contains("kirakiraSound"));
    EXPECT_THAT(picturesIn("kizon_kakera"), ElementsAre("kakera_1_1", "kakera_1_2"));
    EXPECT_THAT(picturesIn("konkai_kakera"), ElementsAre("kakera_1_3"));
    // At frame 123 the button does not lead on to the reset dialog yet.
    tap("kakeraDialog/yes_btn");
    wait(1);
    ASSERT_FALSE(isShown("resetDialog"));

    takeTheFragment();
    EXPECT_FALSE(isShown("kakeraDialog"));
    EXPECT_EQ(text("resetDialog/char_txt"), "한도담");
    tap("resetDialog/yes_btn");
    waitUntilGone("resetDialog");
    EXPECT_EQ(story().state(), StoryState::playing);
    EXPECT_EQ(story().answered(), 0);
    EXPECT_TRUE(story().hasUnread());
    // The reset clears the answers but not the endings seen: the two marked above and the one just
    // viewed make 3.
    EXPECT_EQ(home().game.tables.check_endsu(1), 3);
}

TEST_F(EndingFlowTest, ARepeatViewingCanBeSkippedAndUncoversTheResetDialog)
{
    story().markSeen(Ending::bad2);
    loseTheStory();
    waitFor("EndingMovie");
    tap("skip_btn");
    wait(2);
    // The reset dialog is already there, but the card still covers it, so this tap must not reset
    // the story.
    tap("resetDialog/yes_btn");
    closeTheCard();
    EXPECT_FALSE(isShown("kakeraDialog"));

    tap("resetDialog/no_btn");
    // The refusal stands: accepting while the dialog fades out changes nothing, and the story
    // keeps its end and its three answers.
    tap("resetDialog/yes_btn");
    waitUntilGone("resetDialog");
    EXPECT_EQ(story().state(), StoryState::ended);
    EXPECT_EQ(story().answered(), 3);
}

TEST_F(EndingFlowTest, AReplayEndsOnTheCardAndChangesNoStory)
{
    loseTheStory();
    readToTheEnd();
    closeTheCard();
    takeTheFragment();
    tap("resetDialog/no_btn");
    wait(1);
    // The whole save is kept for comparison, after a pause that lets the dialog finish.
    const Value before = save();

    replay(Ending::bad2);
    tap("skip_btn");
    closeTheCard();
    wait(4);
    EXPECT_FALSE(isShown("kakeraDialog"));
    EXPECT_FALSE(isShown("resetDialog"));
    EXPECT_EQ(save(), before);
}

TEST_F(EndingFlowTest, TheAfterStoryIsRecordedWithoutAFragment)
{
    replay(Ending::afterStory);
    tap("skip_btn");
    closeTheCard();
    EXPECT_FALSE(isShown("kakeraDialog"));
    // The restart proves that the viewing was stored and not just held in memory.
    killAndRestart();
    EXPECT_TRUE(story().hasSeen(Ending::afterStory));
}

TEST_F(EndingFlowTest, AnEndingFirstSeenFromTheEndingMenuEarnsItsFragmentToo)
{
    for (const std::string fragment : {"kakera_1_1", "kakera_1_2"}) {
        // The first pass views the happy ending and the second the second bad one. Fragments are
        // numbered in the order they are earned and not by ending, so the bad one yields number 2
        // here.
        const Ending ending = story().hasSeen(Ending::happy) ? Ending::bad2 : Ending::happy;
        home().endings.setEnding(1, ending, Viewing::inStory);
        readToTheEnd();
        waitFor("kakeraDialog");
        EXPECT_FALSE(isShown("kakeraDialog/yes_btn"));
        closeTheCard();
        waitFor(fragment);
        takeTheFragment();
        tap("resetDialog/no_btn");
        wait(1);
    }
}

TEST_F(EndingFlowTest, MessagesWaitWhileThePlayerRuns)
{
    answer({1});
    replay(Ending::bad2);
    // Forty seconds would be enough for the next message, yet it is held back until the movie has
    // gone.
    wait(40);
    EXPECT_FALSE(story().hasUnread());
    tap("skip_btn");
    waitUntilGone("EndingMovie");
    frames(1);
    EXPECT_TRUE(story().hasUnread());
}

TEST_F(EndingFlowTest, AHomeSceneThatIsLeftTakesItsIntroAlong)
{
    loseTheStory();
    // Stops just short of frame 291, where the intro would hand over to the movie. After the long
    // absence the abandoned intro must neither open the movie nor sound.
    waitForFrame("badIn", 288);
    suspend();
    away(1000);
    events();
    resume();
    wait(5);
    EXPECT_FALSE(isShown("EndingMovie"));
    EXPECT_THAT(events(EventKind::sound), Not(Contains("BADSOUND2")));
}

} // namespace
} // namespace lumo
