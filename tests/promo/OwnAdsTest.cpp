/*
 * Checks the full-screen ad at launch and the app wall, whose pages come from the game's host, and
 * how these and the interstitial replace one another. Tests of the normal course use
 * EditionServer; those that need a special or failing page set it with LoopbackServer. Results are
 * read from the pages showing, the overlay nodes by name, and the requests and events, which are
 * forgotten once read. While an overlay is up the banner is paused, and its close button brings
 * the banner back.
 */
#include "edition_server/EditionServer.h"
#include "support/LoopbackServer.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

constexpr const char* fullScreen = "/app_cm/300x250_disp_ver2.php";
constexpr const char* wall = "/prof/index_ver3.php";
// In stage points: 480 wide and centred, so (640 − 480) / 2 = 80 from the left.
constexpr Rect fullScreenArea{80, 283, 480, 400};

TEST(FullScreenAd, GreetsTheLaunchAndPausesTheSlotsUntilItIsClosed)
{
    EditionServer server;
    OnlineGame game(server.host(), DeviceProfile::android, {1080, 2340});
    game.start();
    game.waitFor("Zengamen/close_btn");
    // The height asked for is the display's in stage points, cut to a whole number: 2340 × 640 /
    // 1080 = 1386.67, sent as 1386.
    EXPECT_THAT(game.requests(fullScreen),
        ElementsAre(IsUrl(server.host(),
            "/app_cm/300x250_disp_ver2.php?app_id=18&d_h=1386&d_w=640&v_no=1.0.0&airVer=1&xram=", "")));
    EXPECT_THAT(game.pages(), ElementsAre(fullScreenArea));
    game.wait(4);
    game.tapAt(fullScreenArea.centre());
    EXPECT_THAT(game.events(EventKind::open), SizeIs(1));
    game.tap("Zengamen/close_btn");
    EXPECT_THAT(game.pages(), IsEmpty());

    game.ads().ad_fotter._start();
    // Showing the ad again loads its page anew and pauses the banner that has just started.
    game.adManager()._start_jishaZengamen();
    EXPECT_FALSE(game.isShown("NativeBanner"));
    game.waitFor("Zengamen/close_btn");
    EXPECT_THAT(game.requests(fullScreen), SizeIs(1));
    game.tap("Zengamen/close_btn");
    EXPECT_TRUE(game.isShown("NativeBanner"));
}

TEST(FullScreenAd, NeverShowsAnErrorPageAndIsNotTriedAgain)
{
    // The page itself arrives, so the title alone gives the error away. An empty title counts as
    // an error too.
    for (const std::string title : {"404 error", "Not Found", "ページが見つかりません", "Error 404", ""}) {
        SCOPED_TRACE(title);
        LoopbackServer server;
        server.serve(fullScreen, "<title>" + title + "</title>");
        OnlineGame game(server.host());
        game.start();
        game.waitFor("Zengamen");
        game.frames(3);
        EXPECT_FALSE(game.isShown("Zengamen"));
        EXPECT_THAT(game.pages(), IsEmpty());

        game.requests("");
        // The failure is remembered: a second start puts up no overlay and sends no request.
        game.adManager()._start_jishaZengamen();
        EXPECT_FALSE(game.adManager().isOverlayUp());
        EXPECT_THAT(game.requests(fullScreen), IsEmpty());
    }
}

TEST(FullScreenAd, GoesAwayWhenTheServerMisbehaves)
{
    LoopbackServer server;
    // Each host ends in a question mark, or an ampersand after the redirect, so the path that the
    // game adds falls into the query and the server still sees its own path. The last entry is a
    // port where nothing is expected to listen.
    for (const std::string& host :
        {server.host() + "/endless?", server.host() + "/loop?", server.host() + "/cut-short?",
            server.host() + "/redirect?to=file:///etc/passwd&", std::string("127.0.0.1:1")}) {
        SCOPED_TRACE(host);
        OnlineGame game(host);
        game.start();
        game.waitFor("Zengamen");
        game.wait(1);
        EXPECT_FALSE(game.isShown("Zengamen"));
        EXPECT_THAT(game.pages(), IsEmpty());
        // A failed ad must also leave this flag unset in the save.
        EXPECT_FALSE(game.saveGame().isSet(Flag::install));
    }
}

TEST(FullScreenAd, GivesUpOnASilentServerAfterThreeSeconds)
{
    LoopbackServer server;
    OnlineGame game(server.host() + "/silent?");
    game.start();
    game.waitFor("Zengamen/loading");
    game.ads().ad_fotter._start();
    // The slots are paused by hand as well, so the banner found at the end shows that giving up
    // wakes them.
    game.adManager()._adChudanAll();

    // The limit is tested from both sides: still up at 2.999 seconds, gone at 3.001.
    game.away(2.999);
    EXPECT_TRUE(game.isShown("Zengamen"));
    game.away(0.002);
    EXPECT_FALSE(game.isShown("Zengamen"));
    EXPECT_TRUE(game.isShown("bannerPlaceholder"));
}

TEST(FullScreenAd, LeavesNothingUpWithoutAHost)
{
    OnlineGame game;
    game.start();
    // Waits until the ad has been counted as tried; otherwise the checks below could pass just
    // because it had not come up yet.
    ASSERT_TRUE(game.until([&] { return game.adManager().zengamenCnt == 1; }, 1000));
    EXPECT_FALSE(game.adManager().isOverlayUp());
    EXPECT_FALSE(game.isShown("Zengamen"));
}

TEST(AppWall, FillsATallDisplayAndKeepsItsPage)
{
    EditionServer server;
    OnlineGame game(server.host(), DeviceProfile::android, {1080, 2340});
    game.startAtHome();
    game.tap("_fotter/btn5");
    game.waitUntilGone("Appjisha/loading");
    EXPECT_THAT(game.requests(wall),
        ElementsAre(IsUrl(server.host(),
            "/prof/index_ver3.php?app_id=18&v_no=1.0.0&width=620&height=1040&airVer=1&xram=", "")));
    // The page keeps 10 points from each side, 640 − 20 = 620, and reaches down to 1050, past the
    // stage's 960 into the spare height of the tall display.
    EXPECT_THAT(game.pages(), ElementsAre(Rect{10, 10, 620, 1040}));
    EXPECT_FALSE(game.isShown("NativeBanner"));

    game.tap("Appjisha/close_btn");
    EXPECT_THAT(game.pages(), ElementsAre(game.node("ListAd/_ad").stageBounds()));
    EXPECT_TRUE(game.isShown("NativeBanner"));

    // The second opening shows the page kept from the first, without asking the server again.
    game.tap("_fotter/btn5");
    EXPECT_THAT(game.pages(), ElementsAre(Rect{10, 10, 620, 1040}));
    EXPECT_THAT(game.requests(wall), IsEmpty());
}

TEST(AppWall, StaysUpWhenItsPageFailsAndTriesAgainAtTheNextOpening)
{
    LoopbackServer server;
    server.serve(wall, "<title>404 Not Found</title>");
    OnlineGame game(server.host());
    game.startAtHome();
    game.tap("_fotter/btn5");
    game.wait(1);
    // Unlike the full-screen ad, the wall stays up with its loading sign when the page fails, and
    // the player closes it. The next opening asks again and finds the good page.
    EXPECT_TRUE(game.isShown("Appjisha/loading"));
    EXPECT_THAT(game.pages(), IsEmpty());

    game.tap("Appjisha/close_btn");
    server.serve(wall, "<title>Apps</title>");
    game.tap("_fotter/btn5");
    game.wait(1);
    EXPECT_THAT(game.pages(), SizeIs(1));
}

TEST(AppWall, KeepsOnlyTheClickHostsLinksInsideTheView)
{
    LoopbackServer server;
    // Two stacked blocks, each 200 high, so two taps 200 points apart hit one link each.
    server.serve(wall,
        "<title>Apps</title><style>a { display: block; height: 200px }</style>"
        "<a href='/app'>app</a><a href='/tracker/click'>ad</a>");
    OnlineGame game(server.host());
    // Both links come from the same server, so it is the path that matches this word here, not the
    // host name.
    game.edition.clickHost = "tracker";
    game.startAtHome();
    game.tap("_fotter/btn5");
    game.wait(1);
    game.requests("");

    game.tapAt({300, 210});
    game.tapAt({300, 410});
    // The ordinary link goes to the browser, while the matching one is loaded by the view itself
    // and so appears as a request.
    EXPECT_THAT(game.events(EventKind::open), ElementsAre(server.url("/app")));
    EXPECT_THAT(game.requests(""), ElementsAre(server.url("/tracker/click")));
}

TEST(Overlays, EachTakesTheOthersDownAndTheSlotsEndPaused)
{
    EditionServer server;
    OnlineGame game(server.host());
    game.startAtHome();
    AdManager& ads = game.adManager();
    const std::map<std::string, std::function<void()>> overlays{
        {"Zengamen", [&] { ads._start_jishaZengamen(); }},
        {"Appjisha", [&] { ads._start_jishaWall(); }},
        {"InterAdMC", [&] { ads._start_interAdMC(); }},
    };
    // Runs all nine ordered pairs, including an overlay started over itself. Closing the second at
    // the end of each round wakes the slots, which gives the next round the same start.
    for (const auto& [first, startFirst] : overlays) {
        for (const auto& [second, startSecond] : overlays) {
            SCOPED_TRACE(first + ", then " + second);
            startFirst();
            game.frames(3);
            startSecond();
            game.frames(3);
            EXPECT_EQ(game.isShown(first), first == second);
            // The interstitial has no page of its own, and the list's page is withdrawn under any
            // overlay.
            EXPECT_THAT(game.pages(), SizeIs(second == "InterAdMC" ? 0 : 1));
            EXPECT_FALSE(game.isShown("bannerPlaceholder"));
            game.tap(second + "/close_btn");
            EXPECT_TRUE(game.isShown("bannerPlaceholder"));
        }
    }
}

} // namespace
} // namespace lumo
