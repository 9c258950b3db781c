/*
 * Plays the game with seeded random input and rebuilds its home scene again and again, to find
 * crashes, dead ends, lost saves and growth. RandomPlay runs once for each device profile and
 * takes turns between a burst of random play, a check that an ordinary player can go on, and a
 * restart that must bring back the same answers. Rebuilds compares counts of nodes and tap
 * registrations between equal rounds.
 */
#include "players/RandomPlayer.h"
#include "app/Main.h"
#include "support/Game.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace lumo {
namespace {

constexpr int framesBetweenChecks = 5000;

/// A longer or another run is asked for through the environment.
int setting(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    return value ? leadingInt(value) : otherwise;
}

/// The game can go on when taps alone lead to a story's next answer.
void expectToGoOn(Harness& game)
{
    // Random play may stop on any screen, so the check first goes home. A story that is not in
    // play is started over and its talk opened again before the answer.
    Player player(game);
    player.goHome();
    const CharNo c = game.main().save.lineOrder().front();
    player.openTalk(c);
    if (player.conversation(c).state() != StoryState::playing) {
        player.startOver();
        player.openTalk(c);
    }
    player.answer(c, 1);
}

struct RandomPlay : testing::TestWithParam<DeviceProfile> { };

TEST_P(RandomPlay, NeverCrashesGetsStuckOrLosesTheSave)
{
    // The short stories bring endings within reach of chance; the other four characters have their own.
    Harness game(shortStories({.device = GetParam(), .screen = {540, 1170}}), Harness::Launch::later);
    // Ten times the seed plus the profile's number gives each profile its own run, and
    // neighbouring seeds do not overlap while profile numbers stay below ten.
    RandomPlayer player(game, setting("LUMO_RANDOM_SEED", 1) * 10 + static_cast<int>(GetParam()));
    game.start();

    for (int played = 0; played < setting("LUMO_RANDOM_FRAMES", 20000); played += framesBetweenChecks) {
        SCOPED_TRACE("after " + std::to_string(played) + " frames");
        player.play(framesBetweenChecks);
        ASSERT_NO_THROW(expectToGoOn(game));

        // Read after expectToGoOn(), which gives an answer of its own; an earlier reading would
        // differ from the restarted save.
        const Value answers = game.save()["shuResLog"];
        game.killAndRestart();
        ASSERT_EQ(game.main().so.status(), FileStatus::READ_SUCCESS);
        ASSERT_EQ(game.save()["shuResLog"], answers);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, RandomPlay, testing::Values(DeviceProfile::desktop, DeviceProfile::android, DeviceProfile::ios));

TEST(Rebuilds, AHundredOfTheHomeSceneLeaveNodesAndTapRegistrationsFlat)
{
    Game game;
    game.startAtHome();
    Player player(game);
    const auto useAndRebuild = [&] {
        for (const int tab : {1, 3, 4})
            player.visitTab(tab);
        player.openTalk(1);
        game.suspend();
        game.away(900);
        game.resume();
        player.goHome();
        game.frames(1);
        return std::pair(game.stage.liveNodes(), game.main().myClickManager.registrationCount());
    };
    // The first round is the baseline, so things made once on first use are already counted. From
    // then on a single node or registration left behind by a round fails the test.
    const auto first = useAndRebuild();
    for (int rebuild = 1; rebuild <= 100; ++rebuild)
        ASSERT_EQ(useAndRebuild(), first) << "rebuild " << rebuild;
}

} // namespace
} // namespace lumo
