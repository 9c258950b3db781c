/*
 * Checks what brings the interstitial up and how it holds the game beneath it. It comes after a
 * minute without a touch, after every fourth change of tab or exit from a talk, and on scene
 * changes once that is switched on. Most tests go to the last step before it is due, then one
 * further, and look at isUp() on both sides. Closing it with closeInterstitial() also wakes the ad
 * slots, while the manager's own stop does not.
 */
#include "app/GameScene.h"
#include "promo/overlays/InterAdMC.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

constexpr int idleFrames = 60 * Stage::nominalFrameRate;
constexpr Point emptySpot{320, 50};

class Interstitial : public Test {
protected:
    Interstitial() { game.startAtHome(); }

    bool isUp() const { return game.isShown("InterAdMC"); }

    OnlineGame game;
};

TEST_F(Interstitial, ComesAfterAMinuteWithoutATouchAndHoldsTheMusic)
{
    game.main().soundMaster.playBGM("end_bgm5");
    // The second touch comes one frame before the minute is up, which shows that a touch starts
    // the count afresh.
    for (int touch = 0; touch < 2; ++touch) {
        game.tapAt(emptySpot);
        game.frames(idleFrames - 1);
        ASSERT_FALSE(isUp());
    }
    game.frames(1);
    ASSERT_TRUE(isUp());

    // Drops earlier events, so the one sound found below comes from the closing.
    game.events();
    game.closeInterstitial();
    EXPECT_THAT(game.events(EventKind::sound), ElementsAre("HAPPYSOUND"));
    // The idle count also starts again from the closing.
    game.frames(idleFrames - 1);
    EXPECT_FALSE(isUp());
}

TEST_F(Interstitial, ComesAfterEveryFourthChangeOfTabAndNotForTheAppWall)
{
    // Opening and closing the app wall comes first: if it counted, the interstitial would come up
    // before the fourth change below.
    game.tap("_fotter/btn5");
    game.tap("Appjisha/close_btn");
    for (int change = 1; change <= 8; ++change) {
        // Odd rounds go to one tab and even rounds to the other, so each tap is a real change.
        game.tap(change % 2 ? "_fotter/btn1" : "_fotter/btn2");
        game.frames(1);
        EXPECT_EQ(isUp(), change % 4 == 0) << change;
        game.closeInterstitial();
    }
}

TEST_F(Interstitial, ComesAfterTheFourthExitFromATalk)
{
    game.saveGame().conversation(1).markVisited(); // A first visit opens the profile card.
    for (int exit = 1; exit <= 4; ++exit) {
        game.tap("ListMC");
        game.wait(2);
        game.tap("TalkScene/back_btn");
        game.wait(2);
        EXPECT_EQ(isUp(), exit == 4) << exit;
    }
}

TEST_F(Interstitial, TakesTheTapsMeantForTheGame)
{
    const Point friends = game.node("_fotter/btn1").stageBounds().centre();
    game.adManager()._start_interAdMC();
    // The tap goes to a point and not to a named node, so whatever lies on top gets it. The
    // friends button is right there, yet the open screen must not change.
    game.tapAt(friends);
    EXPECT_EQ(game.home().openScreen, OpenScreen::TALK_LIST);
}

TEST_F(Interstitial, ClosedThroughTheManagerItLeavesTheSlotsPaused)
{
    game.adManager()._start_interAdMC();
    game.adManager()._stop_interAdMC();
    EXPECT_FALSE(isUp());
    EXPECT_FALSE(game.isShown("rectanglePlaceholder"));
    EXPECT_FALSE(game.isShown("bannerPlaceholder"));
    game.adManager()._adActiveAll();
    EXPECT_TRUE(game.isShown("bannerPlaceholder"));
}

TEST_F(Interstitial, WhenSwitchedOnForSceneChangesItHoldsTheDueSceneBehindTheCover)
{
    SceneController& scenes = *game.main().sceneController;
    InterAdMC& interstitial = *game.adManager().interAdMC;
    interstitial.setSceneChangeOn(true);
    // With a count of 2 the first scene change passes freely and the second brings the
    // interstitial. The new scene is in place by then, but it does not start until the
    // interstitial is closed.
    interstitial.setSceneChangeDispCnt(2);

    scenes.toScene(GameScene::className);
    game.wait(4);
    EXPECT_TRUE(scenes.getStartScene());

    scenes.toScene(GameScene::className);
    game.wait(4);
    EXPECT_TRUE(isUp());
    EXPECT_FALSE(scenes.getStartScene());
    game.closeInterstitial();
    game.wait(4);
    EXPECT_TRUE(scenes.getStartScene());
}

} // namespace
} // namespace lumo
