/*
 * Requests pages from an EditionServer over HTTP and opens its adverts in a web view, checking
 * what is served, escaped or refused. The server runs inside the test and records its requests.
 * OutsideServices carries the traffic and uses the stage of the Rig, on which the web views can be
 * tapped. The last test starts the server as a separate program.
 */
#include "edition_server/EditionServer.h"

#include "backends/headless/Rig.h"
#include "backends/outside/OutsideServices.h"
#include "outside/Polling.h"
#include "platform/core/Unicode.h"

#include <csignal>
#include <gmock/gmock.h>
#include <regex>

namespace lumo {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

struct EditionServerTest : testing::Test {
    std::string url(const std::string& path) const { return "http://" + server.host() + path; }
    HttpResponse get(const std::string& path) { return fetch(outside.http(), outside, url(path)); }

    EditionServer server;
    Rig rig;
    // Declared after the rig because it is built on the rig's stage, and is therefore destroyed
    // before it.
    OutsideServices outside{rig.stage, {"Desktop", "Windows", {640, 960}}, {}};
};

TEST_F(EditionServerTest, AnswersEveryPathOfTheGameAndAllThatThosePagesReferTo)
{
    std::vector<std::string> paths{"/ad/feed.php", "/ad/wide.php", "/ad/icon.php", "/prof/index_ver3.php",
        "/app_cm/300x250_disp_ver2.php", "/install/lumo_install.php?ram=1&os=2", "/APN/regist.php",
        "/api_v1/get_movie_urlstall.php", "/api_v1/review.php?app_id=18",
        "/api_v1/tw_common.php?in_msg=%EB%A3%A8", "/api_v1/line_ver2.php", "/api_v1/fb.php", "/rk-lumo",
        "/rk-soudan", "/rk-hora", "/app_p/privacy.html"};
    const std::regex reference(R"re((?:href=|src=|url\()"([^"]*)")re");
    // Goes by index because paths grows inside the loop, and adding to a vector may invalidate its
    // iterators. Pages found on the way are fetched in their turn.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const HttpResponse answer = get(paths[i]);
        ASSERT_EQ(answer.status, 200) << paths[i];
        for (std::sregex_iterator match(answer.body.begin(), answer.body.end(), reference), end; match != end;
             ++match) {
            // Fragments within a page are skipped, and so are known paths, which lets the walk end
            // when pages refer to each other.
            if (const std::string path = match->str(1);
                !path.starts_with('#') && !std::ranges::count(paths, path))
                paths.push_back(path);
        }
    }
    // The equality covers order and number too: one request for each path, as it was found.
    EXPECT_EQ(server.requests(), paths);
}

TEST_F(EditionServerTest, ItsAdvertsPassForAdsInTheWebViewAndLeadSomewhere)
{
    const std::pair<std::string, Size> adverts[] = {
        {"/ad/feed.php?app_id=18&icon_width=100&all_width=600&bgcolor=FFFFFF&textcolor=666666&xram=7",
            {600, 100}},
        {"/app_cm/300x250_disp_ver2.php?app_id=18&xram=1000", {480, 400}},
        {"/prof/index_ver3.php?app_id=18&width=620&height=840", {620, 840}},
    };
    for (const auto& [path, size] : adverts) {
        const auto view = outside.webViews().create();
        view->setViewport({0, 0, size.width, size.height});
        view->attach();
        view->loadUrl(url(path));
        settle(outside);
        // The title must be there and must not look like that of an error page, since a failed
        // load could show a page as well.
        EXPECT_THAT(view->title(), testing::AllOf(Not(""), Not(ContainsRegex("404|Not")))) << path;
        rig.tap("WebView");
        settle(outside);
        EXPECT_THAT(view->location(), ContainsRegex("/shop/|/rk-")) << path;
    }
}

TEST_F(EditionServerTest, EscapesWhatItEchoes)
{
    // The braces must come back unchanged, which shows that echoed text is not filled in again as
    // a template.
    const std::string message = percentEncode("루모\n<script>\"&' {{host}}");
    EXPECT_THAT(get("/api_v1/tw_common.php?in_msg=" + message).body,
        HasSubstr("루모\n&#60;script&#62;&#34;&#38;&#39; {{host}}"));
    EXPECT_THAT(get("/ad/feed.php?bgcolor=123ABC").body, HasSubstr("#123ABC"));
    // Values that do not fit are replaced, not escaped: the colour falls back to #FFFFFF and no
    // part of the input reaches the page.
    EXPECT_THAT(get("/ad/feed.php?bgcolor=0;evil&icon_width=evil&path=evil&page=evil&xram=-1").body,
        testing::AllOf(HasSubstr("#FFFFFF"), Not(HasSubstr("evil"))));
}

TEST_F(EditionServerTest, ServesNothingElse)
{
    for (const char* path :
        {"/", "/site.json", "/pages/feed.html", "/static/", "/static/..%2Fsite.json", "/rk-x"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(EditionServerTest, RefusesAPortThatIsTaken)
{
    // Takes the port from behind the colon of the running server's host and asks for it a second
    // time.
    EXPECT_THROW(
        EditionServer(std::stoi(server.host().substr(server.host().find(':') + 1))), std::runtime_error);
}

TEST_F(EditionServerTest, TheProgramPrintsItsHostFirstAndEndsCleanlyWhenTold)
{
    // The shell prints its process number and then becomes the server, so the signal below reaches
    // the server itself. Port 0 lets the system choose a free one.
    std::FILE* output = popen("echo $$; exec '" LUMO_EDITION_SERVER "' --port 0", "r");
    int process = 0;
    // Room for 31 characters and the closing zero, which is the limit given to fscanf.
    char host[32] = {};
    ASSERT_EQ(std::fscanf(output, "%d %31s", &process, host), 2);
    EXPECT_THAT(host, testing::StartsWith("127.0.0.1:"));
    EXPECT_EQ(fetch(outside.http(), outside, "http://" + std::string(host) + "/rk-lumo").status, 200);
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(output), 0);
}

} // namespace
} // namespace lumo
