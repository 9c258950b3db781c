/*
 * Checks what happens when the player leaves the app and returns, mostly around the limit of 900
 * seconds: below it the game resumes where it was, from it on the home scene is built anew. The
 * parameterised tests repeat this from several places in the game; the others cover saved times,
 * ads, and the app ending itself.
 */
#include "app/GameScene.h"
#include "edition_server/EditionServer.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

/// Somewhere that the player may leave the app from, and a node that shows only there.
struct Place {
    const char* name;
    const char* landmark;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*goThere)(Game&);
};

const Place places[] = {
    {"TalkList", "ListMC", [](Game&) {}},
    {"FriendList", "FriendListMC", [](Game& game) { game.tap("_fotter/btn1"); }},
    {"TimeLine", "TimeLine", [](Game& game) { game.tap("_fotter/btn3"); }},
    {"Settings", "rectanglePlaceholder", [](Game& game) { game.tap("_fotter/btn4"); }},
    {"Talk", "TalkScene", [](Game& game) { game.tap("ListMC"); }},
    {"EndingIntro", "badIn",
        [](Game& game) { game.home().endings.setEnding(1, Ending::bad1, EndingFlow::Viewing::inStory); }},
    {"Ending", "EndingMovie",
        [](Game& game) { game.home().endings.setEnding(1, Ending::happy, EndingFlow::Viewing::inStory); }},
};

// Brings the game to the place under test and waits for its landmark, so that the tests start with
// the absence itself.
class Absence : public TestWithParam<Place> {
protected:
    Absence()
    {
        game.startAtHome();
        GetParam().goThere(game);
        game.waitFor(GetParam().landmark);
        // Held weakly, so the test does not keep the old scene alive and can tell from its expiry
        // that the scene was rebuilt.
        scene = game.home().weak_from_this();
    }

    OnlineGame game;
    std::weak_ptr<Node> scene;
};

TEST_P(Absence, Of899SecondsResumesInPlaceBehindAnInterstitial)
{
    // The longest absence in whole seconds that still resumes.
    game.leaveFor(899);
    EXPECT_TRUE(game.isShown("InterAdMC"));
    game.closeInterstitial();
    game.frames(2);
    // The same object still alive shows that the scene was kept, not replaced by one that looks
    // alike.
    EXPECT_EQ(&game.home(), scene.lock().get());
    EXPECT_TRUE(game.isShown(GetParam().landmark));
}

TEST_P(Absence, Of900SecondsRebuildsTheHomeSceneWithoutSoundOrAds)
{
    game.leaveFor(900);
    // Discards the events so far, so the check for silence below covers what follows the return.
    game.events();
    game.waitUntilGone("Loading");
    EXPECT_TRUE(scene.expired());
    EXPECT_THAT(game.events(EventKind::sound), IsEmpty());
    EXPECT_EQ(game.main().soundMaster.nowBGM(), "");
    for (const char* ad : {"InterAdMC", "bannerPlaceholder", "rectanglePlaceholder"})
        EXPECT_FALSE(game.isShown(ad)) << ad;

    // The list and the banner are expected back once the title has been passed.
    game.passTitle();
    EXPECT_TRUE(game.isShown("ListMC"));
    EXPECT_TRUE(game.isShown("bannerPlaceholder"));
}

INSTANTIATE_TEST_SUITE_P(From, Absence, ValuesIn(places), [](const auto& test) { return test.param.name; });

TEST(Lifecycle, SuspendingStopsTheFramesPausesTheAdsAndSavesTheTime)
{
    OnlineGame game("", DeviceProfile::ios);
    game.startAtHome();
    // Empties the record of calls, so that the next check sees just those made by suspending.
    game.calls();
    game.suspend();
    const auto leftAt = game.clock.unixSeconds();
    EXPECT_EQ(game.stage.frameRate(), 0);
    EXPECT_EQ(game.device.idleMode, IdleMode::normal);
    EXPECT_THAT(game.calls(), ElementsAre("stopBanner()", "onStop(dummy)"));

    // Suspending again during the absence must not move the saved time: the last check still
    // expects the moment of the first suspend, not one five seconds later.
    game.away(5);
    game.suspend();
    game.calls();
    game.resume();
    EXPECT_EQ(game.stage.frameRate(), Stage::nominalFrameRate);
    EXPECT_EQ(game.device.idleMode, IdleMode::keepAwake);
    EXPECT_THAT(game.calls(),
        ElementsAre("startBanner(dummy)", "stopBanner()", StartsWith("startRectan"), "onStart(dummy)"));

    // The time is read after a restart, which shows that it reached the save and not just memory.
    game.killAndRestart();
    EXPECT_EQ(game.saveGame().lastAppData(), leftAt);
}

TEST(Lifecycle, OnlyAndroidEndsItselfInTheBackground)
{
    for (const DeviceProfile profile : {DeviceProfile::android, DeviceProfile::ios, DeviceProfile::desktop}) {
        OnlineGame game("", profile);
        game.startAtHome();
        // Neither these 890 seconds nor the 1000 after the return count towards the limit: it runs
        // from the suspend below, with the app still alive at 899 and gone at 900 on Android.
        game.leaveFor(890);
        game.away(1000);
        game.suspend();
        game.away(899);
        ASSERT_TRUE(game.isRunning());
        game.away(1);
        EXPECT_EQ(game.isRunning(), profile != DeviceProfile::android);
    }
}

TEST(Lifecycle, TheFirstReturnAfterThePushPromptShowsNoAd)
{
    EditionServer server;
    OnlineGame game(server.host(), DeviceProfile::ios);
    game.playFirstRun();
    game.tap("TutoPop2/close_btn");
    game.wait(2);
    // Confirms that the prompt led to a registration, without which the returns below would prove
    // nothing about it.
    EXPECT_THAT(game.requests("/APN/regist.php"), SizeIs(1));

    game.leaveFor(3);
    EXPECT_FALSE(game.isShown("InterAdMC"));
    EXPECT_FALSE(game.isShown("NativeBanner"));
    // The same short absence again, now with an ad, shows that the exception holds for one return.
    game.leaveFor(3);
    EXPECT_TRUE(game.isShown("InterAdMC"));
}

TEST(Lifecycle, ALongAbsenceBringsTheFullScreenAdBackInPlaceOfTheAppWall)
{
    EditionServer server;
    OnlineGame game(server.host());
    game.startAtHome();
    game.tap("_fotter/btn5");
    game.leaveFor(900);
    // The absence reached the limit, so the full screen ad is awaited where the app wall had been
    // open.
    game.waitFor("Zengamen/close_btn");
    EXPECT_FALSE(game.isShown("Appjisha"));
    EXPECT_THAT(game.pages(), SizeIs(1));

    // A short absence leaves that ad standing and puts no interstitial over it.
    game.leaveFor(10);
    EXPECT_TRUE(game.isShown("Zengamen"));
    EXPECT_FALSE(game.isShown("InterAdMC"));
}

TEST(Lifecycle, ExitingSavesTheTimeAndEndsWithCodeZero)
{
    OnlineGame game;
    game.start();
    game.exit();
    EXPECT_THAT(game.events(EventKind::exit), ElementsAre("0"));
    // Started again to read the time back from the save.
    game.start();
    EXPECT_EQ(game.saveGame().lastAppData(), game.clock.unixSeconds());
}

} // namespace
} // namespace lumo
