/*
 * Starts the whole game on headless devices and checks what is shown first and what the save then
 * holds. The first tests cover the display size, the first-run keys and values of the wrong shape.
 * The later ones follow a save that cannot be read, made or written, by way of the notice
 * MFO_ALERT_DIALOG and its buttons. The data directory outlives a kill, so the order of kill,
 * start and play decides what each run finds there.
 */
#include "app/Main.h"
#include "backends/headless/TemporaryDirectory.h"
#include "edition_server/EditionServer.h"
#include "support/OnlineGame.h"
#include "support/ReadOnlyDirectory.h"

#include <fstream>
#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(StartUp, EachDeviceGetsItsDisplayAndReachesTheHomeScene)
{
    struct Case {
        DeviceProfile device;
        Size screen;
        int width;
        int height;
        const char* os;
    };
    // Both android screens keep a width of 640. 1080 by 1920 gives 640 * 1920 / 1080 = 1137.8, cut
    // to 1137. 1080 by 2340 would give 1386, but the height ends at 1160, and only there do the
    // black bands show. The 3:4 ios screen keeps the height of 960 and widens to 720.
    for (const Case& expected : std::vector<Case>{
             {DeviceProfile::desktop, {1080, 2340}, 640, 960, "Unknown"},
             {DeviceProfile::android, {1080, 1920}, 640, 1137, "Android"},
             {DeviceProfile::android, {1080, 2340}, 640, 1160, "Android"},
             {DeviceProfile::ios, {1536, 2048}, 720, 960, "iOS"},
         }) {
        SCOPED_TRACE(expected.height);
        Harness game({.device = expected.device, .screen = expected.screen});
        const Main& app = game.main();
        EXPECT_EQ(app.state.displayWidth, expected.width);
        EXPECT_EQ(app.state.displayHeight, expected.height);
        EXPECT_EQ(app.isOS(), expected.os);
        EXPECT_EQ(game.events(EventKind::sound).size(), expected.device == DeviceProfile::android ? 1U : 0U);
        EXPECT_TRUE(game.untilShown("TutoPop", 10));
        EXPECT_EQ(game.isShown("BlackBands"), expected.height == 1160);
    }
}

TEST(StartUp, TheFirstRunWritesEveryKeyAndKeepsArraysThatAreThere)
{
    Game game;
    // An order that is not ascending, so that a default written over it would be noticed.
    const Value order = Value::Array{2, 1, 3, 4, 5, 6, 0};
    game.editSave([&](Value& data) {
        data.slot("lineOrderArray") = order;
        // Unlike the array, this value must not survive: the first run sets it back to 0.
        data.slot("review") = 1;
    });
    game.start();
    game.killAndRestart();

    const Value& data = game.save();
    // 27 first-run keys, the push switch, and two of the store's own.
    EXPECT_EQ(data.as<Value::Object>()->size(), 30U);
    EXPECT_EQ(data["lineOrderArray"], order);
    EXPECT_EQ(data["review"], Value(0));
    EXPECT_EQ(data["fastName"], Value("여름"));
    EXPECT_EQ(data["meter_point"][1], Value(100));
    EXPECT_EQ(data["talkOrderArray"], Value(Value::Array{Value(), 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data["sh_sinkoudo_tsArray"][6][100], Value(""));
    EXPECT_EQ(data["ch_sinkoudo_tsArray"][6][100], Value(nullptr));
}

TEST(StartUp, AKeyOfTheWrongShapeReadsAsItsFirstRunValue)
{
    // A text, an object, and an array whose own elements are wrong, so that checking the outer
    // type alone is not enough.
    for (const Value& junk :
        {Value("junk"), Value(Value::Object{{"a", 1}}), Value(Value::Array{"x", Value::Array{}})}) {
        Game game;
        game.startAtHome(1, [&junk](Value& data) {
            for (auto& [key, value] : *data.as<Value::Object>()) {
                // Swaps out the values that are arrays, except the line order, which stays usable.
                if (value.as<Value::Array>() && key != "lineOrderArray")
                    value = junk;
            }
            // A number where a name is kept. The greeting below must show only the default first
            // name and no 7.
            data.slot("lastName") = 7;
        });
        EXPECT_EQ(game.text("ListMC/naiyou_txt"), "안녕 여름 씨");
        // The same 100 that a first run writes to meter_point, although the junk has replaced that
        // array.
        EXPECT_EQ(game.saveGame().conversation(1).points(), 100);
        for (const char* control : {"btn1", "btn3", "btn2", "ListMC"})
            game.tap(control);
        game.wait(1);
        EXPECT_EQ(game.text("TalkBox_C/talk_txt"), "안녕 여름 씨");
    }
}

/// A save whose marker is there and whose copies are both beyond reading.
void ruinSave(Game& game)
{
    game.storage.writeInt("lumo_master", 1);
    for (const char* file : {"lumo_prim", "lumo_seco"})
        std::ofstream(game.dataDir / file, std::ios::binary) << "ruined";
}

std::string bytesOf(const Game& game, const char* file)
{
    // A missing file reads as an empty string, so the comparison of both copies below also fails
    // if one of them has been deleted.
    std::ifstream in(game.dataDir / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StartUp, ASaveThatCannotBeReadIsToldOnTopOfTheGameAndStartsOverOnTheSecondTap)
{
    EditionServer server;
    OnlineGame game(server.host());
    ruinSave(game);
    game.start();
    game.waitFor("Zengamen/close_btn");
    const Container& root = *game.main().root;
    const Node& dialog = game.node("MFO_ALERT_DIALOG");
    // Zengamen covers the notice at first. Once it is closed, the notice must be the last child of
    // the root, which is drawn on top.
    EXPECT_GT(root.childIndex(game.node("Zengamen")), root.childIndex(dialog));
    game.tap("Zengamen/close_btn");
    game.waitUntilGone("Zengamen");
    EXPECT_EQ(root.children().back().get(), &dialog);

    // Taps on the notice reach nothing of the game under it.
    game.tapAt({Stage::width / 2.0, Stage::height / 2.0});
    EXPECT_TRUE(game.isShown("TitlePop"));
    game.tap("init_btn");
    game.frames(2);
    // The first tap only moves the dialog on to its second frame. Both files still hold the ruined
    // bytes, so nothing is lost before the second tap.
    EXPECT_EQ(game.clip("MFO_ALERT_DIALOG/dialog").currentFrame(), 2);
    EXPECT_EQ(bytesOf(game, "lumo_prim") + bytesOf(game, "lumo_seco"), "ruinedruined");
    game.tap("init_btn");
    EXPECT_TRUE(game.isShown("restart_dialog"));
    // Frame 1 belongs to a reset that worked. The next test expects frame 2, where nothing can be
    // saved.
    EXPECT_EQ(game.clip("restart_dialog").currentFrame(), 1);
    EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG/dialog"));
    game.frames(Stage::nominalFrameRate);
    EXPECT_EQ(root.children().back().get(), &game.node("MFO_ALERT_DIALOG"));

    game.stop();
    // Plays on from the reset, then kills and starts once more: the notice stays away and tutoFlg
    // is set, so the new save was both written and read back.
    game.playFirstRun();
    EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG"));
    game.kill();
    game.start();
    EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG"));
    EXPECT_TRUE(game.saveGame().isSet(Flag::tutoFlg));
}

TEST(StartUp, ASaveThatCannotBeMadeIsToldAndItsResetSaysThatThisDeviceCannotSave)
{
    // A file where the data directory should be: nothing can be written under it.
    const TemporaryDirectory folder;
    Game game(shortStories({.dataDir = folder.write("blocked", "")}));
    game.start();
    game.frames(1);
    EXPECT_EQ(game.main().root->children().back().get(), &game.node("MFO_ALERT_DIALOG"));
    game.tap("init_btn");
    game.frames(2);
    game.tap("init_btn");
    EXPECT_TRUE(game.isShown("restart_dialog"));
    EXPECT_EQ(game.clip("restart_dialog").currentFrame(), 2);
}

TEST(StartUp, ASaveThatFailsInPlayIsToldWhileTheGoodCopyStaysGood)
{
    Game game;
    game.startAtHome();
    ASSERT_TRUE(game.poke("review", 1));
    {
        // Holds for this block only. The directory has to be writable again for the poke of 4
        // after it.
        const ReadOnlyDirectory readOnly(game.dataDir);
        // A privileged account, for one, may write in spite of the permissions, and then no save
        // would fail.
        if (!readOnly.isReadOnly())
            GTEST_SKIP() << "this file system lets every process write";
        EXPECT_FALSE(game.poke("review", 2));
        EXPECT_EQ(game.main().root->children().back().get(), game.node("unsaved_dialog").parent());
        game.tap("unsaved_dialog/close_btn");
        EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG"));
        // The player has closed the notice, so a further failure in the same run must not bring it
        // back.
        EXPECT_FALSE(game.poke("review", 3));
        EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG"));

        game.kill();
        game.start();
        // Neither 2 nor 3 was written, and the failed attempts have left the 1 readable.
        EXPECT_EQ(game.save()["review"], 1);
        EXPECT_TRUE(game.isShown("unsaved_dialog")) << "the first save of this run failed too";
    }
    EXPECT_TRUE(game.poke("review", 4));
    game.killAndRestart();
    EXPECT_EQ(game.save()["review"], 4);
    EXPECT_FALSE(game.isShown("MFO_ALERT_DIALOG"));
}

} // namespace
} // namespace lumo
