/*
 * Runs the ending movie page by page and checks the typing, the turning of pages, the black cover,
 * the music and the layout. A replay opens the movie, next_mark tells that a page is fully typed,
 * and a tap then turns the page or, after the last one, raises the closing card. Most tests use
 * the short stories, while the last fixture reads every ending of the default setup.
 */
#include "screens/endings/EndingTest.h"

namespace lumo {
namespace {

using EndingMovieTest = EndingTest;

TEST_F(EndingMovieTest, TypesEachPageInItsPlaceAndTurnsItOnlyWhenItIsTyped)
{
    replay(Ending::bad2);
    EXPECT_EQ(home().game.soundMaster.nowBGM(), "end_bgm2");
    frames(50);
    // The page is still being typed, so this tap must not turn it; the text checked below is still
    // the first page.
    tap("touchArea");
    waitFor("next_mark");
    EXPECT_EQ(text("end_txt"), "첫 쪽, 여름 씨\r\r둘째 줄");
    EXPECT_NEAR(node("end_txt").stageBounds().centre().x, 320, 0.01);
    EXPECT_NEAR(node("end_txt").stageBounds().centre().y, 430, 0.01);
    EXPECT_FALSE(isShown("_illustContainer"));

    tap("touchArea");
    waitFor("next_mark");
    EXPECT_EQ(text("end_txt"), "「그림 쪽」");
    // A page with a picture is placed 20 units below it, while a page without one is centred on
    // 320, 430.
    EXPECT_EQ(node("end_txt").stageBounds().y, node("_illustContainer/ED_1_2").stageBounds().bottom() + 20);

    tap("touchArea");
    EXPECT_TRUE(isShown("GameOverPop"));
    // The movie stays beneath the card for a while: it is still there after 31 frames and gone,
    // with its music, after 34.
    frames(31);
    EXPECT_TRUE(isShown("EndingMovie"));
    frames(3);
    EXPECT_FALSE(isShown("EndingMovie"));
    EXPECT_EQ(home().game.soundMaster.nowBGM(), "");
}

TEST_F(EndingMovieTest, TheCoverClearingLetsNoTapThroughWhileAPageTurns)
{
    replay(Ending::happy);
    waitFor("next_mark");
    ASSERT_GT(node("blackMC").alpha(), 0);
    const std::uint64_t tappedOn = stage.tickCount();
    // Taps on every frame while the cover is still clearing. The page changes after its usual 32
    // ticks and the second page follows, so the extra taps neither restart the turn nor skip a
    // page. The limit of 100 ends the loop if the page never turns.
    while (text("end_txt") == "하나" && stage.tickCount() < tappedOn + 100) {
        tap("touchArea");
        frames(1);
    }
    EXPECT_NEAR(static_cast<double>(stage.tickCount() - tappedOn), 32, 1);
    waitFor("next_mark");
    EXPECT_EQ(text("end_txt"), "둘");
}

TEST_F(EndingMovieTest, DoubleSpeedHalvesTheTurningOfAPage)
{
    replay(Ending::bad2);
    tap("baisoku_btn");
    EXPECT_EQ(clip("baisoku_btn").currentFrame(), 2);
    waitFor("next_mark");
    tap("touchArea");
    // Half of the usual 32 frames is 16, and one more is allowed.
    EXPECT_TRUE(untilShown("_illustContainer", 17));
}

TEST_F(EndingMovieTest, APageCanBeTurnedUnderTheCoverAndThePictureFadedAway)
{
    replay(Ending::bad2);
    waitFor("next_mark");
    auto& movie = dynamic_cast<EndingMovie&>(node("EndingMovie"));
    // Called directly, the turn brings up the picture while the cover is fully opaque, and only
    // afterwards does the cover clear.
    movie.turnPageUnderCover();
    waitFor("_illustContainer");
    EXPECT_EQ(node("blackMC").alpha(), 1);
    wait(3);
    EXPECT_EQ(node("blackMC").alpha(), 0);
    movie.fadeOutPicture();
    waitUntilGone("_illustContainer", 33);
}

TEST_F(EndingMovieTest, AnEarlySkipClosesTheCoverFromWhereItIs)
{
    replay(Ending::bad2);
    frames(16);
    tap("skip_btn");
    // The cover has only begun to clear after 16 frames, and skipping has to darken it from there
    // without a jump to transparent.
    EXPECT_GT(node("blackMC").alpha(), 0.7);
}

TEST_F(EndingMovieTest, MusicThatIsNotRegisteredLeavesSilence)
{
    events();
    replay(Ending::bad3);
    readToTheEnd();
    EXPECT_THAT(events(EventKind::sound), testing::IsEmpty());
}

TEST_F(EndingMovieTest, WithoutPagesATapFinishesOnceTheCoverHasCleared)
{
    replay(Ending::none);
    // The cover is not yet clear after 60 frames, so the first tap does nothing. Five frames later
    // it is, and with no page to read the tap goes straight to the card.
    frames(60);
    tap("touchArea");
    EXPECT_FALSE(isShown("GameOverPop"));
    frames(5);
    tap("touchArea");
    EXPECT_TRUE(isShown("GameOverPop"));
}

struct ShippedEndingsTest : EndingTest {
    ShippedEndingsTest()
        : EndingTest(Game::Setup{})
    {
        // Both names are five letters long, which makes the lines that contain them wide.
        saveGame().setLastName("황보아름별");
        saveGame().setFastName("황보아름별");
    }

    void expectPageToFit()
    {
        const Rect page = node("end_txt").stageBounds();
        SCOPED_TRACE(text("end_txt"));
        EXPECT_LE(page.width, 600);
        // The text must end at least 10 units above the mark, and it may not touch a picture that
        // is showing.
        EXPECT_LE(page.bottom(), node("next_mark").toStage({}).y - 10);
        EXPECT_FALSE(isShown("_illustContainer") && page.overlaps(node("_illustContainer").stageBounds()));
    }
};

TEST_F(ShippedEndingsTest, EveryPageFitsWithAFiveLetterName)
{
    for (const CharNo c : allCharacters) {
        for (int pattern = 1; pattern <= patternOf(Ending::afterStory); ++pattern) {
            SCOPED_TRACE(testing::Message() << "ed_" << c << "_" << pattern);
            // The cast relies on the values of Ending being the pattern numbers, from 1 up to the
            // after story.
            replay(static_cast<Ending>(pattern), c);
            tap("baisoku_btn");
            EXPECT_NE(home().game.soundMaster.nowBGM(), "");
            while (!isShown("GameOverPop")) {
                waitFor("next_mark");
                expectPageToFit();
                tap("touchArea");
            }
            // The last page of each ending has a picture, which can still be seen when the card
            // comes up.
            EXPECT_TRUE(isShown("_illustContainer"));
            closeTheCard();
        }
    }
}

} // namespace
} // namespace lumo
