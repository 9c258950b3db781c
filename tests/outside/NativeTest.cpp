/*
 * Calls the native extensions of a simulated phone by name and checks the result on the stage, in
 * the data directory or through signals. OutsideServices creates an extension, and the banner and
 * rectangle it shows are found as nodes through the Rig. The advert calls need init first, which
 * adsOn makes with the display size. A desktop built from the same class offers none of this.
 */
#include "backends/headless/Rig.h"
#include "backends/outside/OutsideServices.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace lumo {
namespace {

using namespace std::string_literals;

constexpr const char* adId = "ane.tamborvale.adx.AdXANE";
constexpr const char* shareId = "ane.tamborvale.tweet.TweetANE";

struct NativeTest : testing::Test {
    ~NativeTest() override { std::filesystem::remove_all(dataDir); }

    std::unique_ptr<Extension> adsOn(int screenWidth, int screenHeight)
    {
        auto ads = phone.extensions().create(adId);
        ads->call("init",
            {"b"s, "r"s, ""s, true, true, false, "bottom"s, false, screenWidth, screenHeight, 640, 960});
        return ads;
    }

    // A file that is missing reads as empty text, so absence has to be checked with exists.
    std::string contentOf(const char* file) const
    {
        std::ostringstream text;
        text << std::ifstream(dataDir / file).rdbuf();
        return text.str();
    }

    // The process number keeps tests that run at the same time in separate folders.
    const std::filesystem::path dataDir = testing::TempDir() + "lumo-native-" + std::to_string(getpid());
    Rig rig;
    OutsideServices phone{rig.stage, {"Android Linux", "Linux", {1080, 1920}}, dataDir};
};

TEST_F(NativeTest, TheBannerLiesAlongTheBottomOfTheDisplay)
{
    // Bounds are in stage units. On 1536x2048 the 960 units of height set the scale, 2048 / 960 =
    // 2.13, so the display is 720 units wide and the banner starts at -40. Taller displays move it
    // down into the space below the stage, but its top goes no further than 960.
    const std::tuple<int, int, Rect> cases[] = {
        {640, 960, {0, 860, 640, 100}},
        {1080, 1920, {0, 948.5, 640, 100}},
        {1080, 2340, {0, 960, 640, 100}},
        {1536, 2048, {-40, 860, 720, 100}},
    };
    for (const auto& [width, height, expected] : cases) {
        const auto ads = adsOn(width, height);
        ads->call("startBanner", {"dummy"s});
        EXPECT_EQ(rig.node("NativeBanner").stageBounds(), expected) << width << "x" << height;
        ads->call("stopBanner", {});
        EXPECT_FALSE(rig.isShown("NativeBanner"));
    }
}

TEST_F(NativeTest, ThereIsOneRectangleAndItGoesWithItsExtension)
{
    auto ads = adsOn(1080, 1920);
    std::vector<std::string> calls;
    const Handle recorder
        = phone.extensionCalled.connect([&](const std::string& call) { calls.push_back(call); });
    ads->call("startRectan", {20, 200, 600});
    // Starting again moves the one rectangle instead of adding another, and takes fractional
    // numbers as well as whole ones. Its height follows from the width: 450 * 250 / 300 = 375.
    ads->call("startRectan", {95.0, 300.0, 450.0});
    EXPECT_EQ(calls.front(), adId + " startRectan(20, 200, 600)"s);
    ASSERT_EQ(rig.findAll("NativeRectangle").size(), 1U);
    EXPECT_EQ(rig.node("NativeRectangle").stageBounds(), (Rect{95, 300, 450, 375}));
    // The point lies within 95 to 545 across and 300 to 675 down, so the rectangle must be what
    // the pointer meets.
    EXPECT_EQ(rig.stage.pointer().targetAt({320, 400}).label(), "NativeRectangle");

    ads->call("stopRectan", {});
    EXPECT_FALSE(rig.isShown("NativeRectangle"));
    ads->call("startRectan", {20, 200, 600});
    ads.reset();
    EXPECT_FALSE(rig.isShown("NativeRectangle"));
}

TEST_F(NativeTest, AWrongCallFails)
{
    // Three ways to go wrong: a banner before init, text in place of a number, and a name the
    // extension does not know.
    EXPECT_THROW(phone.extensions().create(adId)->call("startBanner", {"dummy"s}), std::runtime_error);
    EXPECT_THROW(adsOn(640, 960)->call("startRectan", {20, "200"s}), std::runtime_error);
    EXPECT_THROW(adsOn(640, 960)->call("dance", {}), std::runtime_error);
}

TEST_F(NativeTest, TheLatestShareIsLeftInTheDataDirectory)
{
    const auto sharing = phone.extensions().create(shareId);
    // The picture has a zero byte in the middle, which would cut it short if it were handled as a
    // C string.
    sharing->call("tweet", {"루모\n첫 번째"s, std::vector<std::uint8_t>{'P', 0, 'G'}, 1, 1, "png"s});
    EXPECT_EQ(contentOf("share.txt"), "루모\n첫 번째");
    EXPECT_EQ(contentOf("share.png"), "P\0G"s);

    // A share without a picture must also remove the earlier one, or the folder would pair the new
    // text with an old image.
    sharing->call("tweet", {"글만"s});
    EXPECT_EQ(contentOf("share.txt"), "글만");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "share.png"));
}

TEST_F(NativeTest, TheTokenComesLaterAndOnce)
{
    int tokens = 0;
    const Handle listener
        = phone.notifier().token.connect([&](const std::string& token) { tokens += !token.empty(); });
    phone.notifier().subscribe();
    // The token may not arrive during subscribe itself, so a listener has time to finish its own
    // setup.
    EXPECT_EQ(tokens, 0);
    rig.away(10);
    EXPECT_EQ(tokens, 1);
}

TEST_F(NativeTest, ADesktopHasNoNativeSide)
{
    OutsideServices desktop(rig.stage, {"Desktop", "Windows", {640, 960}}, dataDir);
    EXPECT_EQ(desktop.extensions().create(adId), nullptr);
    EXPECT_EQ(desktop.extensions().create(shareId), nullptr);
    EXPECT_FALSE(desktop.notifier().isSupported());
}

} // namespace
} // namespace lumo
