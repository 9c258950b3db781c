/*
 * Checks the ad page that lies over a row of the home list, and the other slots that show pages:
 * where they stand, when they ask the server and when they give way. The tests compare
 * game.pages(), the rectangles of the pages now showing, with the bounds of the anchor node in the
 * list. game.requests() hands over the matching requests and forgets them, so a call whose result
 * is ignored just clears the record.
 */
#include "edition_server/EditionServer.h"
#include "promo/web/Ad2.h"
#include "support/LoopbackServer.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

constexpr const char* feed = "/ad/feed.php";

class InFeed : public Test {
protected:
    InFeed()
    {
        game.startAtHome();
        game.frames(2);
    }

    // Measured anew on each call, because the row moves with the list.
    Rect anchor() const { return game.node("ListAd/_ad").stageBounds(); }

    // Must stand before `game`, which is built from its host; members are made in this order and
    // destroyed in reverse, so the server also outlives the game.
    EditionServer server;
    OnlineGame game{server.host()};
};

TEST_F(InFeed, ShowsOnItsRowAndOpensItsLinkInTheBrowser)
{
    EXPECT_THAT(game.requests(feed),
        ElementsAre(IsUrl(server.host(),
            "/ad/"
            "feed.php?app_id=18&icon_width=100&all_width=600&bgcolor=FFFFFF&textcolor=666666&v_no=1.0.0&xram=",
            "")));
    ASSERT_THAT(game.pages(), ElementsAre(anchor()));

    game.tapAt(anchor().centre());
    EXPECT_THAT(game.events(EventKind::open), ElementsAre(StartsWith("http://" + server.host())));
    // The link went to the browser alone: the view itself asked for nothing.
    EXPECT_THAT(game.requests(""), IsEmpty());
}

TEST_F(InFeed, FollowsItsRowAndKeepsOffTheHeader)
{
    const Rect resting = anchor();
    const auto dragTo = [&](double y) {
        game.stage.pointer().move({320, y});
        game.frames(1);
    };
    // The pointer stays down through both drags. The first pulls the list down and the page
    // follows to within a point. The second pushes the row up to the header, where the page is
    // withdrawn.
    game.stage.pointer().press({320, 400});
    for (const double y : {420, 460, 520})
        dragTo(y);
    EXPECT_GT(anchor().y, resting.y);
    ASSERT_THAT(game.pages(), SizeIs(1));
    EXPECT_NEAR(game.pages().front().y, anchor().y, 1);

    for (const double y : {400, 300, 200})
        dragTo(y);
    EXPECT_THAT(game.pages(), IsEmpty());

    game.stage.pointer().release({320, 200});
    // Gives the released list time to come back to rest, where the page must lie exactly as
    // before.
    game.wait(3);
    EXPECT_THAT(game.pages(), ElementsAre(resting));
}

TEST_F(InFeed, GivesWayToAnOverlayAndToAnotherTab)
{
    game.adManager()._start_interAdMC();
    EXPECT_THAT(game.pages(), IsEmpty());
    game.closeInterstitial();
    EXPECT_THAT(game.pages(), ElementsAre(anchor()));

    game.tap("_fotter/btn1");
    // Waking all slots must not bring the page back while its row is on a hidden tab.
    game.adManager()._adActiveAll();
    EXPECT_THAT(game.pages(), IsEmpty());
    game.tap("_fotter/btn2");
    EXPECT_THAT(game.pages(), ElementsAre(anchor()));
}

TEST_F(InFeed, ReloadsEveryMinuteOnlyWhenStartedSoAndNeverInTheBackground)
{
    game.requests(feed);
    game.away(120);
    EXPECT_THAT(game.requests(feed), IsEmpty());

    // Starting this slot asks for the page at once and begins the reloads; before it, two minutes
    // passed without a request.
    game.ads().ad_feed_600._start();
    game.away(1);
    EXPECT_THAT(game.requests(feed), SizeIs(1));
    game.away(59);
    // The minute is all but up when the app leaves. Nothing is asked for during the 300 seconds
    // away, and the reload comes within a second of the return.
    game.leaveFor(300);
    EXPECT_THAT(game.requests(feed), IsEmpty());
    game.away(1);
    EXPECT_THAT(game.requests(feed), SizeIs(1));
}

TEST_F(InFeed, TheOtherPageSlotsAskForTheirOwnPages)
{
    game.requests("");
    // Called directly, so that each slot asks for its page without a wait.
    game.adManager().addNativeWide()._reload_sec_over();
    game.adManager().addIcon()._reload_sec_over();
    EXPECT_THAT(game.requests(""),
        ElementsAre(
            IsUrl(server.host(),
                "/ad/wide.php?app_id=18&width=150&bgcolor=000000&textcolor=FFFFFF&v_no=1.0.0&xram=", ""),
            IsUrl(server.host(),
                "/ad/icon.php?app_id=18&width=100&bgcolor=000000&icon_no=1&v_no=1.0.0&xram=", "")));
    // The fourth argument has a lower limit of 30, which is itself allowed.
    EXPECT_THROW(Ad2(game.main().context, game.adManager(), "", 29, {}), std::invalid_argument);
    EXPECT_NO_THROW(Ad2(game.main().context, game.adManager(), "", 30, {}));
}

TEST(PageSlot, CanStandAsABarAtAnEdgeOfTheStageOrOfTheDisplay)
{
    EditionServer server;
    OnlineGame game(server.host(), DeviceProfile::android, {1080, 2340});
    game.startAtHome();
    // Takes down the list's own page, so that any page showing later belongs to the new slot.
    game.adManager()._adStopAll();
    Ad2& slot = game.adManager().addInFeed();
    slot._start();
    // The width tells this slot's requests from those of the list, which ask for 600.
    EXPECT_THAT(game.requests("all_width=420"), IsEmpty()) << "it has no place yet";

    // A bar is 640 by 100 on a stage 960 high, so the stage's footer starts at 960 − 100 = 860.
    // The display bars lie just outside the stage, at −100 and 960. This screen has room for them:
    // it is 2340 × 640 / 1080, about 1386 points high.
    const std::pair<void (Ad2::*)(), double> bars[] = {{&Ad2::_setStageHeader, 0}, {&Ad2::_setStageFotter, 860},
        {&Ad2::_setDisplayHeader, -100}, {&Ad2::_setDisplayFotter, 960}};
    for (const auto& [place, y] : bars) {
        (slot.*place)();
        slot._start();
        game.frames(2);
        EXPECT_THAT(game.pages(), ElementsAre(Rect{0, y, 640, 100}));
    }
}

TEST(FailedFeed, StaysHiddenAndTriesAgainEveryTenSeconds)
{
    LoopbackServer server;
    // The page arrives, but its title marks it as an error page, so it counts as failed.
    server.serve(feed, "<title>Not Found</title>");
    OnlineGame game(server.host());
    game.startAtHome();
    game.frames(2);
    EXPECT_THAT(game.pages(), IsEmpty());

    game.requests(feed);
    // Twenty seconds hold two tries, ten seconds apart. The later wait of 11 is long enough for
    // one more, which finds the good page.
    game.wait(20);
    EXPECT_THAT(game.requests(feed), SizeIs(2));
    server.serve(feed, "<title>An ad</title>");
    game.wait(11);
    EXPECT_THAT(game.pages(), SizeIs(1));
}

} // namespace
} // namespace lumo
