/*
 * Drives the stage's pointer at fixed points and checks which node is hit and which events are
 * heard, in order. The fixture's listeners log node name and event type. Taking the log also
 * empties it, so an expectation covers only what came since the last take.
 */
#include "platform/StageFixture.h"

namespace lumo {
namespace {

class Pointer : public StageFixture {
protected:
    Pointer()
    {
        for (const std::string name : {"panel", "panel/knob"}) {
            Node& listener = targets.child(name);
            for (const auto type : {pointer::press, pointer::release, pointer::enter, pointer::leave})
                listeners.push_back(listener.on(type, note(listener.name() + ":" + std::string(type.name))));
        }
    }

    static constexpr Point onKnob{50, 50};
    static constexpr Point onPanel{150, 50};

    // Initialised before the constructor body runs, so the listeners attached there find their
    // nodes.
    Clip& targets = show("Targets");
    std::vector<Handle> listeners;
};

TEST_F(Pointer, HitsTheInnermostNodeThatTakesInputThere)
{
    targets.clip("roomy").setHitArea(&targets.child("roomy/area"));
    // A node that takes no input lets the point through to the floor beneath; (-5, -5) meets no
    // target and gives the stage itself.
    const std::vector<std::pair<Point, std::string>> cases{
        {onKnob, "knob"},
        {{5, 5}, "panel"}, // In the knob's box, but outside its circle.
        {{50, 150}, "clear"},
        {{150, 150}, "floor"}, // hidden
        {{250, 150}, "floor"}, // deaf
        {{350, 150}, "whole"},
        {{400, 100}, "floor"}, // flat
        {{50, 250}, "masked"},
        {{150, 250}, "floor"},
        {{90, 390}, "turned"},
        {{110, 305}, "floor"},
        {{50, 550}, "roomy"},
        {{290, 670}, "entry"},
        {{-5, -5}, "stage"},
    };
    for (const auto& [point, label] : cases)
        EXPECT_EQ(stage.pointer().targetAt(point).label(), label) << point.x << ", " << point.y;
}

TEST_F(Pointer, EntersFromTheOutsideInAndBubblesFromTheInsideOut)
{
    // With nothing pressed, a move is not reported; the press brings the enters. After the drag
    // off the knob, the release reaches the panel alone.
    stage.pointer().move(onKnob);
    EXPECT_EQ(takeLog(), "");
    stage.pointer().press(onKnob);
    EXPECT_EQ(takeLog(), "panel:enter knob:enter knob:press panel:press");
    stage.pointer().move(onPanel);
    EXPECT_EQ(takeLog(), "knob:leave");
    stage.pointer().release(onPanel);
    EXPECT_EQ(takeLog(), "panel:release panel:leave");

    stage.pointer().press(onKnob);
    takeLog();
    stage.pointer().leave();
    EXPECT_EQ(takeLog(), "knob:leave panel:leave");
}

TEST_F(Pointer, AScreenThatRemovesItselfInAHandlerLivesToTheEndOfTheEvent)
{
    const Handle gone = targets.destroyed.connect(note("gone"));
    const Handle closer = targets.child("panel/knob").on(pointer::press, [&](const PointerEvent&) {
        targets.child("panel").removeFromParent();
        targets.removeFromParent();
    });
    stage.pointer().press(onKnob);
    // Both nodes are already detached here, yet the press still bubbles to the panel, and "gone"
    // is not logged until later.
    EXPECT_EQ(takeLog(), "panel:enter knob:enter knob:press panel:press");
    frames(1);
    stage.pointer().release(onKnob);
    EXPECT_EQ(takeLog(), "gone");
}

} // namespace
} // namespace lumo
