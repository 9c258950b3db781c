/*
 * Goes through a player's first run, from the tutorial and the choice of a partner to the name,
 * the title and the first message, and checks what survives when the app is killed on the way.
 * Further tests examine the tutorial's typing, the profile and confirmation dialogs, and the push
 * notice on iOS. Choosing a partner starts nothing by itself: the conversation begins only after a
 * name has been given.
 */
#include "frame/save/SaveGame.h"
#include "platform/core/Unicode.h"
#include "platform/display/Clip.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FirstRun, LeadsToTheChosenPartnersFirstMessage)
{
    Game game(HeadlessHost::Setup{});
    game.start();
    game.passTutorial();
    game.chooseFirstPartner(6);
    EXPECT_EQ(game.clip("TitlePop").currentFrame(), 1);
    EXPECT_FALSE(game.saveGame().conversation(6).isStarted());

    game.giveName("바다");
    EXPECT_TRUE(game.isShown("TitlePop/movie2"));
    game.passTitle();
    EXPECT_EQ(game.findAll("ListMC").size(), 1U);
    EXPECT_EQ(game.text("ListMC/name_txt"), "별 보는 은결");
    // Home is reached with this flag still clear; it is set by the time the second start has
    // passed the title.
    EXPECT_FALSE(game.saveGame().isSet(Flag::tutEnd));

    game.killAndRestart();
    game.passTitle();
    // The chosen partner moves to the front and the others keep their order behind.
    EXPECT_THAT(game.saveGame().lineOrder(), ElementsAre(6, 1, 2, 3, 4, 5));
    EXPECT_EQ(game.saveGame().lastName(), "바다");
    EXPECT_TRUE(game.saveGame().isSet(Flag::tutEnd));
}

TEST(FirstRun, BeginsAgainWhenTheAppEndsBeforeTheName)
{
    Game game;
    game.start();
    game.passTutorial();
    game.killAndRestart();
    game.passTutorial();
    game.chooseFirstPartner(4);
    // Partner 4 has been chosen but no name given, so the choice is lost. The next run with
    // partner 2 must show no trace of it.
    game.kill();

    game.playFirstRun(2);
    EXPECT_THAT(game.saveGame().lineOrder(), ElementsAre(2, 1, 3, 4, 5, 6));
    EXPECT_TRUE(game.saveGame().conversation(2).isStarted());
    EXPECT_FALSE(game.saveGame().conversation(4).isStarted());
    EXPECT_EQ(game.findAll("ListMC").size(), 1U);
}

TEST(Tutorial, TypesEachPageBeforeOfferingItsButtons)
{
    Game game;
    game.start();
    game.waitFor("TutoPop/next_btn");
    const std::string firstPage = game.text("tuto_text");
    EXPECT_FALSE(game.isShown("prev_btn"));

    game.tap("next_btn");
    game.waitFor("prev_btn");
    game.tap("prev_btn");
    // Typing adds one unit per frame, so three frames show three. The rest of the page takes its
    // remaining length, and the buttons come one frame after the last unit.
    game.frames(3);
    EXPECT_EQ(game.text("tuto_text"), left16(firstPage, 3));
    game.frames(static_cast<int>(length16(firstPage)) - 3);
    EXPECT_EQ(game.text("tuto_text"), firstPage);
    EXPECT_FALSE(game.isShown("next_btn"));
    game.frames(1);

    // Leads to the last page, the only one that offers ok_btn in place of next_btn. Going back one
    // page takes it away again.
    while (game.isShown("next_btn")) {
        EXPECT_FALSE(game.isShown("ok_btn"));
        game.tap("next_btn");
        game.waitFor("prev_btn");
    }
    EXPECT_TRUE(game.isShown("ok_btn"));
    game.tap("prev_btn");
    game.waitFor("next_btn");
    EXPECT_FALSE(game.isShown("ok_btn"));
}

class FirstPartner : public testing::Test, public Game {
protected:
    FirstPartner()
    {
        start();
        passTutorial();
        // Drops the sounds of the tutorial, so that the tests hear only their own.
        events();
    }
};

TEST_F(FirstPartner, ADragOrALongPressOpensNothing)
{
    const Point row = node("selectMC[2]").stageBounds().centre();
    stage.pointer().press(row);
    // A press held for 0.3 seconds is no tap, and neither is the drag below, which moves 60 units
    // upwards in steps of 20.
    wait(0.3);
    stage.pointer().release(row);
    stage.pointer().press(row);
    for (double y = row.y; y >= row.y - 60; y -= 20)
        stage.pointer().move({row.x, y});
    stage.pointer().release({row.x, row.y - 60});

    EXPECT_FALSE(isShown("profileBox"));
    EXPECT_THAT(events(EventKind::sound), IsEmpty());
}

TEST_F(FirstPartner, EitherNoReturnsToTheList)
{
    tap("selectMC[2]");
    // The first profile is already opening, so this tap is ignored: the name shown below belongs
    // to row 2.
    tap("selectMC[1]");
    EXPECT_FALSE(isShown("profileBox/yes_btn"));
    waitFor("profileBox/no_btn");
    EXPECT_EQ(text("profileBox/name_txt"), "차세온(30)");
    tap("profileBox/no_btn");
    frames(2);
    EXPECT_FALSE(isShown("saisyuPop"));

    tap("selectMC[3]");
    waitFor("profileBox/yes_btn");
    tap("profileBox/yes_btn");
    wait(1);
    EXPECT_EQ(text("kanzi_name"), "구정헌(32)");
    tap("saisyuPop/no_btn");
    // Six taps give five sounds, since the ignored one is silent. Accepting a profile has a sound
    // of its own.
    EXPECT_THAT(events(EventKind::sound),
        ElementsAre("ClickSound", "ClickSound", "ClickSound", "KareSound", "ClickSound"));
    wait(1);
    EXPECT_FALSE(isShown("profileBox") || isShown("saisyuPop") || isShown("shade"));
    // No partner has been settled on, so the order still starts with 0.
    EXPECT_EQ(saveGame().lineOrder().front(), 0);
}

TEST_F(FirstPartner, AConfirmationThatWasTurnedDownCannotBeAcceptedAsItFades)
{
    tap("selectMC");
    waitFor("profileBox/yes_btn");
    tap("profileBox/yes_btn");
    wait(1);
    tap("saisyuPop/no_btn");
    // The confirmation is still fading out here, and its other button must no longer lead to the
    // name entry.
    tap("saisyuPop/yes_btn");
    EXPECT_FALSE(isShown("Prof_pop"));
}

TEST(PushNotice, FollowsTheTitleOnIosUntilItHasBeenClosed)
{
    Game game(shortStories({.device = DeviceProfile::ios}));
    game.playFirstRun();
    EXPECT_TRUE(game.isShown("TutoPop2"));
    EXPECT_TRUE(game.saveGame().isSet(Flag::tutEnd));

    // The notice was left open, so it comes back after a restart. Only closing it sets the flag
    // that keeps it away.
    game.restartAtHome();
    game.tap("TutoPop2/close_btn");
    game.waitUntilGone("TutoPop2");
    EXPECT_TRUE(game.saveGame().isSet(Flag::pushFlg));

    game.restartAtHome();
    EXPECT_FALSE(game.isShown("TutoPop2"));
}

TEST(PushNotice, NeverShowsOnAndroid)
{
    Game game(shortStories({.device = DeviceProfile::android}));
    game.playFirstRun();
    EXPECT_FALSE(game.isShown("TutoPop2"));
}

} // namespace
} // namespace lumo
