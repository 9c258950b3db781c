/*
 * Sends finger events to a grey button inside a scene and checks which handlers MyClickManager
 * calls and how the button's colour answers. Handlers write to one list, so its order is the order
 * of the calls. The tests go from a single press to registrations that are replaced, switched off,
 * nested or ended while a handler runs.
 */
#include "backends/headless/Rig.h"
#include "frame/input/DummySprite.h"
#include "frame/input/MyClickManager.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point onButton{50, 50};
constexpr Point offButton{300, 300};

struct TapLayer : testing::Test, Rig {
    TapLayer() { button.add<Shape>(stage, Rect{0, 0, 100, 100}, Colour::rgb(0xC8C8C8)); }

    MyClick::Handler note(const char* what)
    {
        return [this, what](const PointerEvent&) { heard.emplace_back(what); };
    }

    // A press takes 0.3 off the lightness: 0xC8 is 200, and 200 * 0.7 = 140 is the 0x8C expected
    // below.
    MyClickManager taps{-0.3};
    Container& scene = stage.top().add<Container>(stage);
    Container& button = scene.add<Container>(stage);
    PointerRouter& finger = stage.pointer();
    std::vector<std::string> heard;
};

TEST_F(TapLayer, APressDarkensAndOnlyOneThatNeverLeftIsATap)
{
    taps.addEventListenerDownUp(button, note("down"), note("tap"));
    taps.addEventListenerMove(button, note("move"));
    taps.addEventListenerOut(button, note("out"));

    finger.press(onButton);
    EXPECT_EQ(pixelAt(onButton), 0x8C8C8CU);
    EXPECT_TRUE(taps.is_down(button));
    finger.move({60, 60});
    finger.move(offButton);
    EXPECT_EQ(pixelAt(onButton), 0xC8C8C8U);
    // Leaving has ended the press, so coming back brings neither a second move nor a tap on
    // release.
    finger.move(onButton);
    finger.release(onButton);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "move", "out"));

    // A release on the button without a press on it is no tap. Only tapAt adds to the list.
    finger.press(offButton);
    finger.release(onButton);
    tapAt(onButton);
    EXPECT_THAT(heard, ElementsAre("down", "tap"));
}

TEST_F(TapLayer, LightnessFollowsTheLastRegistrationAndSparesATransparentObject)
{
    taps.addQuietListener(button, note("tap"));
    finger.press(onButton);
    EXPECT_EQ(pixelAt(onButton), 0xC8C8C8U);
    finger.release(onButton);

    // Replaces the quiet registration and does not add to it: two releases give two taps in the
    // end, not three.
    taps.addEventListener(button, note("tap"));
    taps.setDefaultMeido(button, 1);
    EXPECT_EQ(pixelAt(onButton), 0xFFFFFFU);
    finger.press(onButton);
    // The press darkens the button's own colour and not the white it rests at, so the result is
    // the same 0x8C.
    EXPECT_EQ(pixelAt(onButton), 0x8C8C8CU);

    button.setAlpha(0);
    finger.release(onButton);
    // The release leaves the pressed colour on a transparent object, but its tap is still heard.
    EXPECT_DOUBLE_EQ(button.colourTransform().redMultiplier, 0.7);
    EXPECT_THAT(heard, ElementsAre("tap", "tap"));
}

TEST_F(TapLayer, SwitchingAButtonOffEndsItsPressWithoutATap)
{
    taps.addEventListener(button, note("tap"));
    finger.press(onButton);
    taps.setClickFlg(button, false);
    finger.release(onButton);
    finger.press(onButton);
    // The button takes its normal colour back when switched off, and the second press no longer
    // darkens it.
    EXPECT_EQ(pixelAt(onButton), 0xC8C8C8U);
    EXPECT_THAT(heard, IsEmpty());
    // An object that was never registered has no answer, which differs from one switched off.
    EXPECT_EQ(taps.getClickFlg(scene), std::nullopt);
}

TEST_F(TapLayer, EachOfTwoNestedRegistrationsHearsBothTaps)
{
    taps.addEventListener(button, note("inner"));
    taps.setKey(button, 7);
    taps.addEventListener(
        scene, [this](const PointerEvent& tap) { heard.push_back(std::to_string(taps.getKey(tap))); });
    tapAt(onButton);
    // One touch runs each handler twice when registrations are nested. The scene's handler gets
    // the key of the button inside it, 7.
    EXPECT_THAT(heard, ElementsAre("inner", "7", "inner", "7"));
}

TEST_F(TapLayer, RegistrationsEndWithTheirSceneOrTheirObjectEvenInsideAHandler)
{
    auto& elsewhere = stage.top().add<Container>(stage);
    const auto area = std::make_shared<DummySprite>(stage);
    // Covers 200 to 400 both ways, so a tap at offButton lands in it.
    area->_start(elsewhere, {200, 200, 200, 200});
    taps.addEventListener(elsewhere, [&] { elsewhere.removeFromParent(); });
    taps.addEventListener(button, [this] {
        // Ends the registration whose handler is running. The handler must still be able to
        // finish, which the note after it shows.
        taps.removeEventListenerAll(scene);
        heard.emplace_back("last tap");
    });

    tapAt(onButton);
    tapAt(onButton);
    EXPECT_THAT(heard, ElementsAre("last tap"));
    EXPECT_EQ(taps.registrationCount(), 1U);
    tapAt(offButton);
    // Taking an object off the stage does not end its registration by a call of its own. It is
    // gone once a frame has passed.
    frames(1);
    EXPECT_EQ(taps.registrationCount(), 0U);
}

} // namespace
} // namespace lumo
