/*
 * Gives drive one text command at a time and checks both its JSON answer and what happened to the
 * game. The game is set up but not launched, so only the form made by the fixture reacts to the
 * pointer and the keys. Good commands are checked through the clock, the tree and the events, and
 * bad ones by their error text and a clock that has not moved.
 */
#include "drive/Driver.h"

#include "backends/files/ValueJson.h"
#include "drive/Harness.h"
#include "platform/display/Clip.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::HasSubstr;

constexpr const char* ok = R"({"ok":true})";

/// The driver on a small form of its own, so that these tests do not change with the game's screens.
class DriverTest : public testing::Test {
protected:
    DriverTest()
    {
        folder.write("clips/Form.xml", R"(<clip frames="10" stop="10">
            <group name="button" x="100" y="200" alpha="0.5"><rect width="80" height="40" fill="coral"/></group>
            <text name="field" y="400" width="300" height="60" style="body" editable="true"/>
            <rect name="late" width="10" height="10" frames="10"/>
        </clip>)");
        // The form must be written before the game is built with this folder as its assets, hence
        // the optional and the late emplace.
        game.emplace(Harness::Setup{.assets = {folder.path()}}, Harness::Launch::later);
        game->stage.top().add<Clip>(game->stage, "Form");
    }

    std::string send(std::string_view line) { return drive(*game, line); }

    // Declared before the game, so the assets are still there while the game is destroyed.
    TemporaryDirectory folder;
    std::optional<Harness> game;
};

TEST_F(DriverTest, UntilRunsJustTheFramesItNeedsAndTheTreeShowsTheResult)
{
    EXPECT_THAT(send("until Form/late 8"), HasSubstr(R"("ok":false)"));
    EXPECT_EQ(send("until Form/late 100"), ok);
    // The form starts at frame 1 and late appears at frame 10, nine frames on. The failed command
    // ran its 8, so the second needed one more and left the rest of its 100 unused.
    EXPECT_EQ(game->clock.elapsedMs(), 9 * 1000.0 / 32);

    const std::string tree = send("tree");
    EXPECT_THAT(tree, HasSubstr(R"(Form","frame":10,)"));
    EXPECT_THAT(tree, HasSubstr(R"(Form/button","frame":1,"alpha":0.5,"bounds":[100.0,200.0,80.0,40.0])"));
}

TEST_F(DriverTest, ThePointerAndTheKeysReachTheStage)
{
    std::vector<Point> releases;
    const Handle listener = game->node("button").on(
        pointer::release, [&](const PointerEvent& event) { releases.push_back(event.position); });
    // "press 0 0" misses the button, but the release at 101.5, 202 is over it and is heard. "tap
    // field" has to come before the typing, which needs a focus.
    for (const char* line : {"tap button", "press 0 0", "move 50 50", "release 101.5 202", "tap field",
             "type 한 여름밤\r", "key backspace"})
        EXPECT_EQ(send(line), ok) << line;

    // A tap by name goes to the middle: 100 + 80 / 2 and 200 + 40 / 2.
    EXPECT_EQ(releases, (std::vector<Point>{{140, 220}, {101.5, 202}}));
    // The carriage return leaves nothing in the field, and backspace takes off one whole syllable.
    EXPECT_THAT(send("tree"), HasSubstr(R"("text":"한 여름")"));
}

TEST_F(DriverTest, EventsAreToldOnceAndInOrder)
{
    // Letting go of the playback at once does not take back its event.
    game->audio.load("ClickSound")->play({}).reset();
    game->device.openUrl("https://lumo.test/");
    game->device.exit(3);
    EXPECT_EQ(send("events"),
        R"({"ok":true,"events":[{"kind":"sound","what":"ClickSound"},)"
        R"({"kind":"open","what":"https://lumo.test/"},{"kind":"exit","what":"3"}]})");
    // The first answer has emptied the list.
    EXPECT_EQ(send("events"), R"({"ok":true,"events":[]})");
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndChangesNothing)
{
    // Each line is paired with a part of the error it must cause. The third holds a byte that is
    // not valid UTF-8 and a quotation mark, and its answer must still parse as JSON.
    const std::pair<const char*, const char*> cases[] = {{"", "command is missing"}, {"dance", "dance"},
        {"\xFF\"", "unknown command"}, {"frames", "N is missing"}, {"frames -1", "-1"}, {"frames 2x", "2x"},
        {"frames 2 3", "3 is more"}, {"press 1", "Y is missing"}, {"press nan 1", "nan"},
        {"away -5", "negative"}, {"away inf", "inf"}, {"tap late", "not visible"}, {"type 가", "focus"},
        {"key enter", "enter"}, {"poke review 1", "not running"}, {"shot /none/such.png", "/none/such.png"}};
    for (const auto& [line, fault] : cases) {
        const Value answer = fromJsonText(send(line));
        EXPECT_EQ(answer["ok"].toInt(), 0) << line;
        EXPECT_THAT(answer["error"].toText(), HasSubstr(fault));
    }
    // Commands with one wrong word, such as "frames 2 3", must not run even the part that is
    // right.
    EXPECT_EQ(game->clock.elapsedMs(), 0);
}

} // namespace
} // namespace lumo
