/*
 * Measures the title screen in stage frames: its looping movies, the way from a tap to the talk
 * list, and its pause under an ad. The fixture restarts a game that already has a save, waits out
 * the loading and empties the event log, so a test sees only what the title does. The exact frame
 * counts pin the timing.
 */
#include "app/GameScene.h"
#include "edition_server/EditionServer.h"
#include "platform/display/Clip.h"
#include "promo/AdSlot.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

class Title : public testing::Test, public Game {
protected:
    Title()
    {
        startAtHome();
        restart();
        waitUntilGone("Loading");
        events();
    }

    int framesUntil(const std::function<bool()>& condition)
    {
        const auto start = stage.tickCount();
        EXPECT_TRUE(until(condition, 1000));
        return static_cast<int>(stage.tickCount() - start);
    }
    int framesUntilShown(const char* pattern)
    {
        return framesUntil([&] { return isShown(pattern); });
    }
};

TEST_F(Title, LoopsItsThreeStoriesUntilTapped)
{
    waitFor("movie3");
    // Starting from the moment movie3 appears, one lap takes 185 + 183 + 183 = 551 frames; the
    // fourth check proves that the next lap has the same length.
    EXPECT_EQ(framesUntilShown("movie4"), 185);
    EXPECT_EQ(framesUntilShown("movie2"), 183);
    EXPECT_EQ(framesUntilShown("movie3"), 183);
    EXPECT_EQ(framesUntilShown("movie4"), 185);
}

TEST_F(Title, OneTapLeadsThroughTheLogoAndAWaitToTheTalkList)
{
    waitFor("movie4");
    tap("TitlePop");
    frames(10);
    tap("TitlePop");
    // Ten frames after the first tap the clip stands at 11; a second tap that restarted it would
    // show a lower number.
    EXPECT_EQ(clip("movie5").currentFrame(), 11);

    EXPECT_EQ(framesUntil([&] { return node("TitlePop").alpha() < 1; }), 81 + 2 * Stage::nominalFrameRate);
    tap("TitlePop");
    EXPECT_FALSE(home().game.ads.ad_fotter.is_start());
    EXPECT_EQ(framesUntil([&] { return !isShown("TitlePop"); }), 8);
    // The footer ad may start only once the title has faded out completely, which takes eight
    // frames.
    EXPECT_TRUE(home().game.ads.ad_fotter.is_start());
    EXPECT_THAT(events(EventKind::sound), ElementsAre("kidoSound"));
}

TEST(TitleUnderAnAd, WaitsUntilTheAdIsClosed)
{
    const EditionServer server;
    Game game;
    game.edition.apiHost = game.edition.publisherHost = server.host();
    game.startAtHome();
    game.restart();
    game.waitFor("Zengamen/close_btn");
    const int heldAt = game.clip("movie2").currentFrame();
    game.wait(2);
    EXPECT_EQ(game.clip("movie2").currentFrame(), heldAt);

    game.tap("Zengamen/close_btn");
    game.frames(11);
    // The movie goes on from the frame where it was held instead of starting over.
    EXPECT_EQ(game.clip("movie2").currentFrame(), heldAt + 10);
}

} // namespace
} // namespace lumo
