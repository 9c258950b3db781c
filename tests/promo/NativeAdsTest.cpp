/*
 * Checks the banner and the rectangle, the two ads that a native layer shows. With the Android
 * profile the tests read the calls sent to that layer, and game.calls() forgets what it returns;
 * with the default profile they look at placeholder nodes on the stage. There is one rectangle for
 * all slots, so much of this follows which slot holds it, where it stands and how wide it is after
 * a pause.
 */
#include "app/GameScene.h"
#include "platform/display/Shape.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

Node& addAnchor(Game& game, const Rect& place)
{
    // The shape is drawn from its own origin and then moved, so that its position as well as its
    // size carries the place.
    Node& anchor = game.main().root->add<Shape>(game.stage, Rect{0, 0, place.width, place.height}, Paint());
    anchor.moveTo({place.x, place.y});
    return anchor;
}

TEST(NativeAds, DeclareTheirUnitsAtTheStart)
{
    OnlineGame game("", DeviceProfile::android, {1080, 2340});
    // Set before start(), because the code becomes part of the unit names that the first call
    // declares.
    game.edition.adAccountCode = "123";
    game.start();
    EXPECT_THAT(game.calls(),
        ElementsAre("init(/123/a_vantelor.and_320x50_footer_23580, /123/a_vantelor.and_300x250_middle_23580, , "
                    "true, true, false, bottom, false, 1080, 2340, 640, 960)",
            "adid_func(adid_init)"));
}

TEST(NativeAds, TheOneRectanglePassesBetweenAScreenAndTheInterstitial)
{
    OnlineGame game("", DeviceProfile::android);
    game.startAtHome();
    game.tap("_fotter/btn4");
    const Rect inSettings = game.node("NativeRectangle").stageBounds();
    EXPECT_EQ(inSettings.width, 450);
    game.calls();

    game.adManager()._start_interAdMC();
    // Both ads stop before the rectangle starts at its new place. At 600 wide it is centred on the
    // stage: (640 − 600) / 2 = 20.
    EXPECT_THAT(game.calls(), ElementsAre("stopBanner()", "stopRectan()", "startRectan(20, 220, 600)"));
    EXPECT_FALSE(game.node("NativeRectangle").overlaps(game.node("InterAdMC/close_btn")));

    game.closeInterstitial();
    EXPECT_THAT(game.calls(), ElementsAre("stopRectan()", "startBanner(dummy)", StartsWith("startRectan")));
    EXPECT_EQ(game.node("NativeRectangle").stageBounds(), inSettings);
}

TEST(NativeAds, AResultCardThatFinishesUnderTheInterstitialLeavesItsCloseButtonFree)
{
    OnlineGame game("", DeviceProfile::android);
    game.startAtHome();
    game.home().endings.setEnding(1, Ending::happy, EndingFlow::Viewing::replay);
    game.waitFor("skip_btn");
    game.tap("skip_btn");
    // Leaving and returning puts the interstitial over the unfinished card. The wait lets the card
    // finish beneath it, and the width of 600 shows that the interstitial still holds the
    // rectangle.
    game.leaveFor(5);
    game.wait(10);
    EXPECT_EQ(game.node("NativeRectangle").width(), 600);

    game.closeInterstitial();
    EXPECT_FALSE(game.isShown("InterAdMC"));
    EXPECT_EQ(game.node("NativeRectangle").stageBounds(), game.node("GameOverPop/ad").stageBounds());
}

TEST(NativeAds, OnlyTheOwnerTakesTheRectangleDown)
{
    OnlineGame game;
    game.startAtHome();
    game.ads().ad_450_375._start(&addAnchor(game, {95, 300, 450, 375}));
    // Takes the rectangle over from the first slot, whose _stop() then changes nothing. Once the
    // holder itself stops, waking all slots must not bring it back.
    game.ads().ad_300_250._start(&addAnchor(game, {10, 20, 300, 250}));

    game.ads().ad_450_375._stop();
    EXPECT_EQ(game.node("rectanglePlaceholder").stageBounds(), (Rect{10, 20, 300, 250}));
    game.ads().ad_300_250._stop();
    game.adManager()._adActiveAll();
    EXPECT_FALSE(game.isShown("rectanglePlaceholder"));
}

TEST(NativeAds, APausedRectangleReturnsAtItsOwnWidthUnlessItWasPositioned)
{
    OnlineGame game;
    game.startAtHome();
    AdSlot& slot = game.ads().ad_450_375;
    const Node& anchor = addAnchor(game, {100, 100, 360, 300});
    // _chudan() pauses the slot and _onActive() brings it back. The anchor is 360 wide and the
    // slot's own width is 450: after _start() the slot returns at 450, and after _set_position()
    // at the anchor's 360.
    const auto widthAfterPause = [&] {
        slot._chudan();
        slot._onActive();
        return game.node("rectanglePlaceholder").width();
    };

    slot._start(&anchor);
    EXPECT_EQ(widthAfterPause(), 450);
    slot._set_position(&anchor);
    EXPECT_EQ(widthAfterPause(), 360);
}

TEST(NativeAds, TheDesktopBannerStaysOnTopWithoutStirringTheStage)
{
    OnlineGame game;
    game.startAtHome();
    game.ads().ad_300_250._start(&addAnchor(game, {10, 20, 300, 250}));
    // Added last, so it covers the rest of the root, yet the banner must still be seen.
    game.main().root->add<Clip>(game.stage, "Backdrop");
    game.wait(2);
    // The banner's top edge is at 860, so one probe lies two points inside it and the other two
    // points above.
    EXPECT_EQ(game.pixelAt({2, 862}), 0xCCFF00u);
    EXPECT_NE(game.pixelAt({2, 858}), 0xCCFF00u);
    EXPECT_THAT(game.calls(), IsEmpty());

    const auto revision = game.stage.revision();
    game.frames(2);
    // The revision stays the same over idle frames, so showing the banner does not count as a
    // change to the stage.
    EXPECT_EQ(game.stage.revision(), revision);
}

} // namespace
} // namespace lumo
