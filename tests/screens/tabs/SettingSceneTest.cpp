/*
 * Exercises the settings tab: the two switches, the links to web pages, the renaming pop-up and
 * the ad in its frame. Every test begins with the tab open and the event log emptied. Restarts
 * without an explicit flush show which settings are stored at once. The layout and the platform
 * differences are checked on games built for other screens and devices.
 */
#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Kept apart from testing::Test so that a test can build its own game for a given device and
// screen; SettingSceneTest joins the two for the default device.
struct Settings : Game {
    explicit Settings(DeviceProfile device = DeviceProfile::android, Size screen = {640, 960})
        : Game(shortStories({.device = device, .screen = screen}))
    {
        startAtHome();
        open();
    }

    void open()
    {
        tap("_fotter/btn4");
        events();
    }
};

struct SettingSceneTest : testing::Test, Settings { };

TEST_F(SettingSceneTest, TheSwitchesAreSavedAtOnce)
{
    // Both flags are negative: a set flag goes with frame 2, the switch turned off.
    for (const auto& [button, flag] : {std::pair{"sound_btn", Flag::soundNg}, {"push_btn", Flag::pushNg}}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(clip(button).currentFrame(), 1);
        tap(button);
        EXPECT_EQ(clip(button).currentFrame(), 2);
        killAndRestart();
        passTitle();
        open();
        EXPECT_TRUE(saveGame().isSet(flag));
        EXPECT_EQ(clip(button).currentFrame(), 2);
        tap(button);
        EXPECT_FALSE(saveGame().isSet(flag));
    }
}

TEST_F(SettingSceneTest, MutingIsSilentAndUnmutingIsHeard)
{
    std::vector<bool> heard;
    // Notes for each sound whether it can be heard. The tap that mutes still starts its sound, but
    // at volume zero, so the flag has to change before the sound is started.
    const Handle listening = audio.started.connect(
        [&](const std::string&, const Playback& playback) { heard.push_back(playback.volume > 0); });
    tap("sound_btn");
    tap("sound_btn");
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(SettingSceneTest, TheReviewPageOpensOnceForASave)
{
    edition.apiHost = "api.invalid";
    tap("review_btn");
    EXPECT_THAT(events(EventKind::open), ElementsAre("http://api.invalid/api_v1/review.php?app_id=18"));
    EXPECT_FALSE(isShown("review_btn"));

    edition.apiHost = "";
    killAndRestart();
    passTitle();
    open();
    // Proves that the tab is open, so that the missing review button is not just a screen that
    // never appeared.
    EXPECT_TRUE(isShown("prof_btn"));
    EXPECT_FALSE(isShown("review_btn"));
}

TEST_F(SettingSceneTest, TheAdMakesWayForTheNamePopUpAndGoesWithTheTab)
{
    ASSERT_TRUE(isShown("NativeRectangle"));
    tap("prof_btn");
    wait(1);
    // The ad and its frame must both go while the pop-up is open, and come back when the name is
    // accepted.
    EXPECT_FALSE(isShown("NativeRectangle") || isShown("_waku11"));
    retype("바다");
    tap("Prof_pop2/exit_btn");
    EXPECT_EQ(saveGame().lastName(), "바다");
    EXPECT_TRUE(isShown("NativeRectangle") && isShown("_waku11"));

    wait(1);
    tap("_fotter/btn2");
    EXPECT_FALSE(isShown("NativeRectangle") || isShown("SettingScene"));
    // The new name also reaches the text of a message in the talk list.
    EXPECT_EQ(text("ListMC/naiyou_txt"), "안녕 바다 씨");
}

TEST(SettingsByDeviceTest, TheAdLiesInItsFrameBetweenTheControlsAndTheFooter)
{
    // The screens differ in shape as well as size, with heights of 1.5, about 2.17 and about 1.33
    // times the width.
    for (const Size screen : {Size{640, 960}, {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(screen.height);
        const Settings game(DeviceProfile::android, screen);
        const Rect frame = game.node("_waku11").stageBounds();
        const Rect ad = game.node("NativeRectangle").stageBounds();
        // The union equals the frame only if the ad sticks out on no side.
        EXPECT_EQ(frame.united(ad), frame);
        EXPECT_GE(
            game.node("prof_btn").stageBounds().y, game.node("SettingScene/_header").stageBounds().bottom());
        EXPECT_GE(frame.y, game.node("push_btn").stageBounds().bottom());
        EXPECT_LE(frame.bottom(), game.node("_fotter").stageBounds().y);
    }
}

TEST(SettingsByDeviceTest, IosHasNoReminderSwitchAndOpensItsPagesInTheBrowser)
{
    Settings game(DeviceProfile::ios);
    game.edition.apiHost = "api.invalid";
    game.edition.publisherHost = "publisher.invalid";
    EXPECT_FALSE(game.isShown("push_btn") || game.isShown("soudan_btn"));

    game.tap("priBtn");
    // Asking for sounds takes only the sounds out of the log. The page opened by this tap stays
    // there and is the first entry of the list below.
    EXPECT_THAT(game.events(EventKind::sound), IsEmpty());
    game.tap("SettingScene/tw_btn");
    EXPECT_THAT(game.events(EventKind::open),
        ElementsAre("http://publisher.invalid/app_p/privacy.html",
            StartsWith("http://api.invalid/api_v1/tw_common.php?in_msg=")));
}

} // namespace
} // namespace lumo
