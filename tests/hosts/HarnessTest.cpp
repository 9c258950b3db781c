/*
 * Runs the app in a Harness through kills, restarts and its own exit, and runs a HeadlessHost
 * against a real loopback server. What survives is read back from the save.
 */
#include "drive/Harness.h"

#include "backends/outside/OutsideServices.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace lumo {
namespace {

TEST(Harness, AKillSkipsTheExitingEventAndKeepsWhatWasFlushed)
{
    Harness game;
    int exits = 0;
    const Handle listener = game.stage.exiting.connect([&] { ++exits; });
    ASSERT_TRUE(game.poke("note", 1));
    game.suspend();

    // The flushed note is 1, and the edit made between kill and restart raises it to 2, which the
    // last check expects.
    game.killAndRestart([](Value& save) { save.slot("note") = save["note"].toInt() + 1; });
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(game.stage.frameRate(), Stage::nominalFrameRate);

    game.restart();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(game.save()["note"].toInt(), 2);
}

TEST(Harness, AnAppThatExitsIsGoneOnceItsEventReturns)
{
    Harness game({}, Harness::Launch::later);
    const int bareStage = game.stage.liveNodes();
    game.start();
    game.poke("note", 7);
    const Handle timer = game.stage.timers().after(100, [&] { game.device.exit(0); });

    // One second passes the 100 ms timer, so the app exits inside its own callback. The node count
    // must then fall back to what the stage held before start.
    game.away(1);
    EXPECT_FALSE(game.isRunning());
    EXPECT_EQ(game.stage.liveNodes(), bareStage);
    EXPECT_EQ(game.save()["note"].toInt(), 7);
}

TEST(HeadlessHost, AFrameWaitsForASlowServerButNotForASilentOne)
{
    std::atomic<bool> isOver = false;
    httplib::Server server;
    server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    server.Get("/silent", [&](auto&, auto&) { isOver.wait(false); });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    HeadlessHost headless;
    int answers = 0;
    for (const char* path : {"/slow", "/silent"}) {
        const Handle request = headless.outside().http().get(host + path, [&](auto&) { ++answers; });
        headless.frames(1);
        EXPECT_EQ(answers, 1) << path;
    }
    EXPECT_EQ(headless.events(EventKind::http), (std::vector{host + "/slow", host + "/silent"}));

    // The silent handler must be released first: serving joins its thread at the end of the scope,
    // and a waiting handler would keep the server from finishing.
    isOver = true;
    isOver.notify_all();
    server.stop();
}

} // namespace
} // namespace lumo
