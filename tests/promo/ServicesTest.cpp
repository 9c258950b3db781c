/*
 * Runs the promotional and network services inside a simulated game and compares what they send
 * out with exact expectations. Requests go either to a loopback server or to the game's own
 * record, and opened pages and extension calls are recorded as well. The usual path is to start
 * the game or build one service on its platform, let frames or seconds pass, and then read the
 * record. Reading the request record also empties it, so each count covers just the time since the
 * previous read.
 */
#include "edition_server/EditionServer.h"
#include "promo/services/TweetANE.h"
#include "support/LoopbackServer.h"
#include "support/OnlineGame.h"

namespace lumo {
namespace {

using namespace testing;

constexpr const char* install = "/install/lumo_install.php";

TEST(InstallReport, IsSentAtEveryStartUntilTheServerTakesIt)
{
    // Nothing is served at first, so the report is refused and its flag stays clear. That clear
    // flag is what makes the next start send the report again.
    LoopbackServer server;
    OnlineGame game(server.host(), DeviceProfile::ios);
    game.start();
    game.frames(2);
    EXPECT_THAT(
        game.requests(install), ElementsAre(IsUrl(server.host(), "/install/lumo_install.php?ram=", "&os=1")));
    EXPECT_FALSE(game.saveGame().isSet(Flag::install)) << "the answer was a 404";

    // From here on the path is answered. The second start therefore still sends one report, and
    // the third, with the flag now set, sends none.
    server.serve(install, "");
    game.killAndRestart();
    game.frames(2);
    EXPECT_THAT(game.requests(install), SizeIs(1));
    game.killAndRestart();
    EXPECT_THAT(game.requests(install), IsEmpty());
}

TEST(InstallReport, CountsEveryOtherSystemAsNumberTwo)
{
    EditionServer server;
    // No device profile is given here, and the default one counts as a system other than iOS,
    // hence os=2.
    OnlineGame game(server.host());
    game.start();
    game.frames(2);
    // A single matcher inside ElementsAre also proves that the start sent exactly one request to
    // the server.
    EXPECT_THAT(server.requests(), ElementsAre(EndsWith("&os=2")));
    EXPECT_TRUE(game.saveGame().isSet(Flag::install));
}

TEST(Movie, KeepsTheAddressThatTheServerGives)
{
    LoopbackServer server;
    server.serve("/api_v1/get_movie_urlstall.php", "http://movie");
    OnlineGame game(server.host());
    MyMovie movie;
    // The game itself is never started, so the address lookup is the only request that can turn up
    // below.
    movie._get_movie_url(game.platform());
    game.frames(2);
    EXPECT_THAT(game.requests(""),
        ElementsAre(IsUrl(server.host(), "/api_v1/get_movie_urlstall.php?ram=", "&app_id=18")));
    EXPECT_EQ(movie.movie_url, "http://movie");
}

TEST(Push, SendsTheTokenForTheEnvironmentThatTheDescriptorNames)
{
    // Each row pairs a descriptor with the environment to be read from it. In the second row
    // production wins although development comes first, and the line break, tab and ideographic
    // space around it are ignored. In the third the production entry sits inside an XML comment
    // and does not count. The fourth has nothing outside a comment, so no registration may be sent
    // at all.
    const std::pair<std::string, std::string> environments[] = {
        {"<string>development</string>", "development"},
        {"<string>development</string> <string>\n\tproduction\u3000</string>", "production"},
        {"<!-- <string>production</string> --><string>development</string>", "development"},
        {"<!-- <string>development</string> -->", ""},
    };
    EditionServer server;
    for (const auto& [descriptor, environment] : environments) {
        SCOPED_TRACE(descriptor);
        OnlineGame game(server.host(), DeviceProfile::ios);
        game.edition.appDescriptor = descriptor;
        game.start();
        game.main().sceneController->push_display();
        game.wait(1);
        if (environment.empty()) {
            EXPECT_THAT(game.requests("/APN/"), IsEmpty());
        } else {
            // Only the last request is compared, because starting the game sends others of its
            // own, such as the install report.
            EXPECT_THAT(server.requests().back(),
                MatchesRegex("/APN/regist.php\\?registration_id=[0-9a-f]+&app_id=rk-lumo&client_id=1&apn_div="
                    + environment));
        }
    }
}

TEST(Push, SubscribesAtMostOnceAMinute)
{
    OnlineGame game("", DeviceProfile::ios);
    QxPushIOS push(game.platform(), "app", "1", "");
    // The seconds pass after the call, so they are the gap before the next row's call. The calls
    // fall at 0, 59 and 60 seconds: the first is sent, the second is held back, and the third goes
    // out because a full minute has passed since the first.
    for (const auto& [seconds, requests] : {std::pair{59, 1}, {1, 0}, {1, 1}}) {
        push._regist();
        game.away(seconds);
        EXPECT_THAT(game.requests("/APN/"), SizeIs(requests));
    }
}

TEST(Sharing, GoesThroughTheBrowserOnIOSAndTheDesktop)
{
    for (const DeviceProfile profile : {DeviceProfile::ios, DeviceProfile::desktop}) {
        OnlineGame game("host", profile);
        MyTweet(game.platform())._send_for_image("좋아 &", game.library.picture("twKoukoku"));
        // The message travels as percent-encoded UTF-8: the title, the text and the store line,
        // joined by %0A. The space and the ampersand in the text become %20%26, without which the
        // ampersand would end the in_msg parameter. The picture leaves no trace in the address.
        EXPECT_THAT(game.events(EventKind::open),
            ElementsAre(
                "http://host/api_v1/tw_common.php?in_msg=%EB%A3%A8%EB%AA%A8%0A%EC%A2%8B%EC%95%84%20%26%0A"
                "GooglePlay%3A%20http%3A%2F%2Fhost%2Frk-lumo"));
        EXPECT_THAT(game.calls("tweet("), IsEmpty());
    }
}

TEST(Sharing, HandsTheTextAndThePictureToAndroid)
{
    OnlineGame game("host", DeviceProfile::android);
    MyTweet sharing(game.platform());
    sharing._send_for_image("no picture", nullptr);
    sharing._send_for_image("", game.library.picture("Face_1"));
    sharing._send_for_movie("보세요", "http://movie");
    // Three sends give two calls, since the one with a null picture never reaches the extension.
    // An empty message still keeps its line, which is why two line breaks follow the title in the
    // first call. The movie's address comes last, after a blank line.
    EXPECT_THAT(game.calls("tweet("),
        ElementsAre(
            MatchesRegex("tweet\\(루모\n\nGooglePlay: http://host/rk-lumo, <[0-9]+ bytes>, 100, 100, png\\)"),
            "tweet(루모\n보세요\nGooglePlay: http://host/rk-lumo\n\nhttp://movie)"));
    EXPECT_THAT(game.events(EventKind::open), IsEmpty());
}

/// Makes extensions that refuse every call, and keeps the last within reach.
struct BrokenExtensions : ExtensionFactory {
    struct Broken : Extension {
        std::string call(std::string_view, const std::vector<ExtensionArgument>&) override
        {
            throw std::runtime_error("refused");
        }
    };

    std::unique_ptr<Extension> create(std::string_view) override
    {
        auto extension = std::make_unique<Broken>();
        // Ownership passes to the caller, so this pointer is valid only while the caller keeps the
        // extension. Another call to create overwrites it.
        last = extension.get();
        return extension;
    }

    Extension* last = nullptr;
};

TEST(Sharing, SurvivesAFailingExtensionAndQuitsOnItsOrder)
{
    OnlineGame game;
    BrokenExtensions extensions;
    const Platform& real = game.platform();
    // The service gets the real platform with only the extension factory exchanged. The factory is
    // declared before the service and therefore outlives it.
    TweetANE extension({real.stage, real.device, real.audio, real.storage, real.http, real.webViews, extensions,
        real.notifier, real.random, real.edition});
    // The exception does not escape: its text comes back as the result of the call, and the game
    // goes on running.
    EXPECT_EQ(extension.tweet_text("text"), "refused");
    EXPECT_FALSE(game.device.exitCode);
    // The two strings are arbitrary on purpose: a status event makes the game quit with code 0
    // even when its contents mean nothing.
    extensions.last->status.emit({"any", "thing"});
    EXPECT_EQ(game.device.exitCode, 0);
}

} // namespace
} // namespace lumo
