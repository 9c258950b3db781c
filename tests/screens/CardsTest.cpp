/*
 * Opens the cards that lie over the home scene, which are the profile, the help pages and the
 * enlarged photo, and checks when a tap may close them. Each test starts a game at home, opens a
 * card directly or through the talk list, and taps before and after the card is ready.
 */
#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Cards, AProfileClosesOnAnyTapOnceItHasFadedIn)
{
    Game game;
    game.startAtHome();
    game.home().cards.openProfile(3);
    EXPECT_EQ(game.text("profileBox/name_txt"), "구정헌(32)");
    EXPECT_TRUE(game.isShown("Profile_Pop/Stand_3"));

    // Drops the sounds made so far, so that the final list holds only those that follow the two
    // taps.
    game.events();
    // This tap comes while the profile is still fading in, so the card must still be there a
    // second later.
    game.tapAt({10, 10});
    game.wait(1);
    EXPECT_TRUE(game.isShown("Profile_Pop"));
    game.tapAt({10, 10});
    game.waitUntilGone("Profile_Pop", 7);
    EXPECT_THAT(game.events(EventKind::sound), ElementsAre("ClickSound", "ClickSound"));
}

TEST(Cards, EachHelpPageShowsOnceUnderAnOpenProfileAndAboveAllElse)
{
    Game game;
    // Clears both marks, so that the help pages for the talk screen and for replying are still
    // due.
    game.startAtHome(1, [](Value& data) { data.slot("fastTalkin") = data.slot("fastHensin") = 0; });
    const auto openTalk = [&game] {
        game.tap("ListMC");
        game.wait(1.5);
    };
    const auto tapAndWait = [&game](const char* pattern) {
        game.tap(pattern);
        game.wait(1);
    };

    openTalk();
    // The profile lies above the help page and closes on any tap, so this first tap removes only
    // the profile. The help page stays on frame 1 until the same spot is tapped again.
    tapAndWait("setumeiPop/back_btn");
    EXPECT_FALSE(game.isShown("Profile_Pop"));
    EXPECT_EQ(game.clip("setumei").currentFrame(), 1);
    tapAndWait("setumeiPop/back_btn");

    // Coming back raises the talk screen above the parked cards.
    tapAndWait("TalkScene/back_btn");
    openTalk();
    EXPECT_FALSE(game.isShown("setumeiPop"));
    tapAndWait("input_btn");
    game.tap("_select1");
    game.waitFor("setumeiPop");
    EXPECT_EQ(game.clip("setumei").currentFrame(), 2);
    tapAndWait("setumeiPop/back_btn");
    EXPECT_FALSE(game.isShown("setumeiPop"));
}

TEST(Cards, APhotoGrowsToTheStagesCentreIsSharedAndClosesOnlyOnceGrown)
{
    Game game(shortStories({.device = DeviceProfile::ios}));
    game.edition.apiHost = "127.0.0.1:1";
    game.startAtHome();
    game.home().cards._tapPhoto({200, 300}, game.library.picture("TK_1_1"));
    // The picture starts out centred on the tapped point: 25 + 350 / 2 = 200 and 212.5 + 175 / 2 =
    // 300. Fully grown it is centred on 320, 480 and keeps its two-to-one shape.
    EXPECT_EQ(game.node("PhotoDialog/photoContainer").stageBounds(), (Rect{25, 212.5, 350, 175}));

    // While the photo grows, a tap on the background is ignored but the share button already
    // answers.
    game.tap("tap_mc");
    game.tap("PhotoDialog/tw_btn");
    EXPECT_THAT(game.events(EventKind::open), ElementsAre(EndsWith("rk-lumo")));
    game.frames(4);
    EXPECT_EQ(game.node("PhotoDialog/photoContainer").stageBounds(), (Rect{20, 330, 600, 300}));
    game.tap("tap_mc");
    EXPECT_FALSE(game.isShown("PhotoDialog"));
}

} // namespace
} // namespace lumo
