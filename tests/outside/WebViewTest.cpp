/*
 * Loads pages from a loopback server into an HtmlView and checks the outcome in two ways: by the
 * events, gathered in one list, and by the colour of single pixels on a headless stage. A load
 * passes through two services, first the HTTP transfer and then the painter, and the fixture
 * offers poll and isBusy over both so that settle can drive them until the load has ended. Reading
 * the events empties the list, so each check sees what happened since the one before.
 */
#include "backends/cairo/CairoArt.h"
#include "backends/curl/CurlHttp.h"
#include "backends/headless/Rig.h"
#include "backends/webview/HtmlView.h"
#include "outside/Polling.h"
#include "platform/display/Shape.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t white = 0xFFFFFF;
// Page coordinates start at this corner, so the page's (25, 25) is the stage's (45, 125).
constexpr Rect area{20, 100, 400, 300};
constexpr const char* blueJpeg = LUMO_FIXTURES "/blue.jpg";

// Pictures and blocks become rows 50 pixels high from the top of the page, so y = 25, 75, 125 and
// so on fall in the middle of one row each.
const std::string plain = "<style>body { margin: 0 } img, .block { display: block; height: 50px }</style>";
const std::string greenSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#0f0"/></svg>)";

std::string repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string redPng(Size size)
{
    const SurfacePtr surface = createSurface(size);
    const CairoPtr cairo(cairo_create(surface.get()));
    setColour(cairo.get(), Colour::rgb(red));
    cairo_paint(cairo.get());
    const std::vector<std::uint8_t> bytes = encodePng(surface.get());
    return {bytes.begin(), bytes.end()};
}

struct WebViewTest : testing::Test {
    explicit WebViewTest(std::chrono::milliseconds timeLimit = 20s)
        : painter(timeLimit)
    {
        rig.stage.top().addChildAt(std::make_shared<Shape>(rig.stage, Rect{0, 0, 640, 960}, Colour{}), 0);
        view->setViewport(area);
        view->attach();
    }

    // The transfer goes first, so that a page which has just arrived can be taken up by the
    // painter in the same turn.
    void poll()
    {
        http.poll();
        painter.poll();
    }
    bool isBusy() const { return http.isBusy() || painter.isBusy(); }

    /// The events from here until all is quiet.
    std::vector<std::string> outcome()
    {
        settle(*this);
        return std::exchange(events, {});
    }
    std::vector<std::string> load(const std::string& url)
    {
        view->loadUrl(url);
        return outcome();
    }
    void show(const std::string& html)
    {
        // Exactly one event is expected: a load asked for by code does not announce a change of
        // location. The assertion needs a void function, and when it fails it leaves this helper,
        // not the test that called it.
        ASSERT_THAT(load(server.serve("/dir/page", html)), ElementsAre("complete"));
    }

    static Point onStage(double x, double y) { return {area.x + x, area.y + y}; }
    std::uint32_t pixel(double x, double y) { return rig.pixelAt(onStage(x, y)); }
    void drag(Point from, Point to)
    {
        rig.stage.pointer().press(from);
        rig.stage.pointer().move(to);
        rig.stage.pointer().release(to);
    }

    // The order matters: the view is built from the stage and the services, so it comes after
    // them, and since members are destroyed in reverse it also goes before what it was given.
    LoopbackServer server;
    Rig rig;
    CurlHttp http;
    PagePainter painter;
    std::unique_ptr<WebView> view = std::make_unique<HtmlView>(rig.stage, http, painter);
    std::vector<std::string> events;
    Handle completions = view->loadComplete.connect([this] { events.push_back("complete"); });
    Handle errors = view->error.connect([this] { events.push_back("error"); });
    Handle changes
        = view->locationChanging.connect([this](LocationChange& change) { events.push_back(change.location); });
};

TEST_F(WebViewTest, DrawsAPageWithItsStyleSheetsAndPictures)
{
    std::ostringstream jpeg;
    jpeg << std::ifstream(blueJpeg).rdbuf();
    server.serve("/dir/blue.jpg", jpeg.str());
    server.serve("/dir/red.png", redPng({4, 4}));
    server.serve("/css/green.svg", greenSvg);
    server.serve("/css/main.css", "@import url(more.css); p { margin: 0; font-size: 60px; color: #f00 }");
    server.serve("/css/more.css", ".block { background-image: url(green.svg) }");
    // Relative addresses count from the file that holds them: red.png is /dir/red.png, while
    // green.svg in more.css is /css/green.svg. The rows are red from 0 to 50, blue to 100, green
    // to 150, the block's green background to 200, and then the 60-pixel text.
    const std::string page = server.serve("/dir/page",
        "<title>\n 오늘의 &amp; 광고 </title><link rel=stylesheet href=/css/main.css>" + plain
            + "<img src=red.png><img src=blue.jpg><img src=../css/green.svg><div class=block></div><p>■</p>");

    ASSERT_THAT(load(server.url("/redirect?to=/dir/page")), ElementsAre("complete"));
    EXPECT_EQ(view->title(), "오늘의 & 광고");
    EXPECT_EQ(view->location(), page);
    EXPECT_EQ(pixel(25, 25), red);
    EXPECT_THAT(pixel(25, 75), AnyOf(blue, blue - 1));
    EXPECT_EQ(pixel(25, 125), green);
    EXPECT_EQ(pixel(395, 175), green);
    EXPECT_EQ(pixel(30, 245), red);
    EXPECT_EQ(pixel(200, 245), white);
    EXPECT_EQ(pixel(405, 175), 0U);

    view->detach();
    EXPECT_EQ(pixel(25, 25), 0U);
}

TEST_F(WebViewTest, AFailedLoadIsAnErrorAndKeepsThePage)
{
    show("<title>first</title><body style='background: #f00'>");
    // The last address leads from the web to a local file. Reached by a redirect it ends in an
    // error event, while the same address given to loadUrl throws.
    for (const char* path : {"/nothing", "/endless", "/loop", "/redirect?to=file:///etc/passwd"})
        EXPECT_THAT(load(server.url(path)), ElementsAre("error")) << path;
    EXPECT_THROW(view->loadUrl("file:///etc/passwd"), std::invalid_argument);
    EXPECT_EQ(view->title(), "first");
    EXPECT_EQ(pixel(200, 290), red);
}

TEST_F(WebViewTest, ALoadCanBeSupersededOrStoppedAtEitherStage)
{
    const std::string first = server.serve("/first", "<title>first</title>");
    view->loadUrl(first);
    // Polling the transfer alone brings the page in and leaves the painter's work undone, which
    // holds the load between its two stages.
    settle(http);
    ASSERT_TRUE(painter.isBusy());
    // This replaces a load that is at the painter, and the next line replaces one still in
    // transfer. The single event shows that neither replaced load reports anything.
    view->loadUrl(server.url("/silent"));
    EXPECT_THAT(load(server.serve("/second", "<title>second</title>")), ElementsAre("complete"));

    view->loadUrl(first);
    settle(http);
    view->stopLoading();
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_EQ(view->title(), "second");
}

TEST_F(WebViewTest, ATappedLinkIsFollowedUnlessCancelled)
{
    server.serve("/dir/다음 쪽", "<title>next</title>");
    const std::string next = server.url("/dir/%EB%8B%A4%EC%9D%8C%20%EC%AA%BD?a=1&b=2");
    // The padding puts the link's text at (100, 100), so a tap at (50, 50) misses it and one at
    // (130, 115) hits. In the address the leading space is dropped, the inner one becomes %20 and
    // the entity a plain ampersand.
    show(plain + "<div style='padding: 100px'><a href=' 다음 쪽?a=1&amp;b=2'>링크입니다</a></div>");
    rig.tapAt(onStage(50, 50));
    EXPECT_THAT(outcome(), IsEmpty());

    Handle refusal = view->locationChanging.connect([](LocationChange& change) { change.isCancelled = true; });
    rig.tapAt(onStage(130, 115));
    EXPECT_THAT(outcome(), ElementsAre(next));
    refusal.cancel();
    rig.tapAt(onStage(130, 115));
    EXPECT_THAT(outcome(), ElementsAre(next, "complete"));
    EXPECT_EQ(view->title(), "next");
}

TEST_F(WebViewTest, NothingButTheWebIsReachedAndNoScriptRuns)
{
    const std::string local = "file://" + std::string(blueJpeg);
    server.serve("/dir/peek.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><image width='9' height='9' href='"
            + local + "'/></svg>");
    show("<title>calm</title><script>document.title = 'ran'</script>" + plain + "<img width=50 src='" + local
        + "'><img src=peek.svg><a class=block href='" + local
        + "'></a><a class=block href='javascript:go()'></a>" + "<a class=block href='mailto:a@b.example'></a>");
    EXPECT_EQ(view->title(), "calm");
    // Each row is a picture or link that must come to nothing. Had the local JPEG been read, the
    // first row would be blue.
    for (const double y : {25, 75, 125, 175, 225}) {
        EXPECT_EQ(pixel(25, y), white) << y;
        rig.tapAt(onStage(25, y));
    }
    EXPECT_THAT(outcome(), IsEmpty());
}

TEST_F(WebViewTest, ADragScrollsWithinThePageAndTapsNothing)
{
    // The page is 450 + 50 = 500 pixels high in a viewport of 300, so it scrolls by 200 at most.
    show(plain + "<a href=/top style='display: block; height: 450px; background: #f00'></a>"
        + "<a href=/end><img src=" + server.serve("/green.svg", greenSvg) + "></a>");
    drag(onStage(25, 200), onStage(25, 100));
    EXPECT_EQ(pixel(25, 295), red);
    // A drag of 380 on top of the first 100 is held at 200: y = 245 shows the page's 445, still
    // red, and y = 255 shows 455, in the green picture.
    drag(onStage(25, 290), onStage(25, -90));
    EXPECT_EQ(pixel(25, 245), red);
    EXPECT_EQ(pixel(25, 255), green);
    EXPECT_THAT(outcome(), IsEmpty());

    rig.tapAt(onStage(25, 275));
    EXPECT_THAT(outcome(), ElementsAre(server.url("/end"), "error"));
    drag(onStage(25, 10), onStage(25, 800));
    EXPECT_EQ(pixel(25, 5), red);
    EXPECT_EQ(pixel(25, 295), red);
}

TEST_F(WebViewTest, TakesTheTapsOverItOnlyWhileAttached)
{
    EXPECT_EQ(rig.stage.pointer().targetAt(area.centre()).label(), "WebView");
    view->detach();
    EXPECT_EQ(rig.stage.pointer().targetAt(area.centre()).label(), "stage");
}

TEST_F(WebViewTest, ANewSizeLaysThePageOutAgainWithoutAnEvent)
{
    // With no area at all the page still loads; the later size must lay it out, with the 50%
    // margin ending at 200 of 400 pixels.
    view->setViewport({});
    show(plain + "<div class=block style='margin-left: 50%; background: #f00'></div>");
    view->setViewport(area);
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_EQ(pixel(195, 25), white);
    EXPECT_EQ(pixel(205, 25), red);

    view->setViewport({area.x, -1000, area.width, area.height});
    EXPECT_FALSE(isBusy());
}

TEST_F(WebViewTest, AListenerMayDestroyTheView)
{
    show(plain + "<a class=block href=/next></a>");
    // The view is destroyed while it is still calling its listeners, so it must not touch itself
    // once they return.
    const Handle closer = view->locationChanging.connect([this](LocationChange&) { view.reset(); });
    rig.tapAt(onStage(25, 25));
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(rig.isShown("WebView"));

    for (const std::string& url : {server.url("/dir/page"), server.url("/nothing")}) {
        // The handles are connected anew, since the old ones belonged to a view that is gone. The
        // first address completes and the second fails, so both signals are covered.
        view = std::make_unique<HtmlView>(rig.stage, http, painter);
        completions = view->loadComplete.connect([this] { view.reset(); });
        errors = view->error.connect([this] { view.reset(); });
        load(url);
        EXPECT_EQ(view, nullptr);
    }
}

TEST_F(WebViewTest, ABrokenPageIsDrawnAsWellAsItCanBe)
{
    const std::string png = redPng({64, 64});
    server.serve("/cut.png", png.substr(0, png.size() / 2));
    server.serve("/vast.png", redPng({20000, 1}));
    server.serve("/junk.jpg", "\xFF\xD8 junk");
    server.serve("/a.css", "@import url(b.css);");
    // The two sheets import each other and this one also itself, so following imports blindly
    // would not end.
    server.serve("/b.css", "@import url(a.css); @import url(b.css);");
    for (const std::string rest : {
             "<b><table><td></b></div>\xFF\xFE<p style='color: ;;{'><a href=",
             "<img src=/cut.png><img src=/vast.png><img src=/junk.jpg><img src=/endless><img src=/nothing>",
             "<link rel=stylesheet href=/a.css>",
             "<div style='height: 1000000000px'></div>",
         }) {
        SCOPED_TRACE(rest);
        show(plain + "<div class=block style='background: #0f0'></div>" + rest);
        EXPECT_EQ(pixel(25, 25), green);
        EXPECT_NE(pixel(25, 55), red);
    }
}

struct HurriedWebViewTest : WebViewTest {
    HurriedWebViewTest()
        : WebViewTest(3s)
    {
    }
};

TEST_F(HurriedWebViewTest, APictureThatNeverComesIsLeftOut)
{
    show("<title>without</title><img src=/silent>");
    EXPECT_EQ(view->title(), "without");
}

TEST_F(HurriedWebViewTest, APageThatCannotBeLaidOutIsAnErrorAndTheViewLivesOn)
{
    for (const std::string& html : {repeated("<span>", 500'000), repeated("<table><td>wide text ", 60)})
        EXPECT_THAT(load(server.serve("/hostile", html)), ElementsAre("error")) << html.substr(0, 20);
    show("<title>calm</title>");
}

} // namespace
} // namespace lumo
