#include "support/Game.h"

#include <benchmark/benchmark.h>

namespace lumo {
namespace {

constexpr int framesToSettle = 10 * Stage::nominalFrameRate;

/// What the host pays for each frame in which nothing has changed.
void stillFrame(benchmark::State& state)
{
    Harness game({.device = DeviceProfile::android});
    game.frames(framesToSettle);
    game.paintCompletely();
    for ([[maybe_unused]] auto _ : state) {
        // As after a change that turns out not to be seen, the worst case of a still picture.
        game.stage.invalidate();
        if (!game.paint().empty())
            state.SkipWithError("a still picture was repainted");
    }
}
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);

/// A paint of every pixel of a phone's screen, from warm caches.
void wholeFrame(benchmark::State& state)
{
    Harness game({.device = DeviceProfile::android});
    game.frames(framesToSettle);
    game.paintCompletely();
    for ([[maybe_unused]] auto _ : state) {
        game.renderer.forget();
        game.paint();
    }
}
BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond);

/// A frame, tick and paint, of the talk list with one conversation waiting for the player and the others
/// locked: what a still screen costs, apart from the host's wake-up.
void stillTalkList(benchmark::State& state)
{
    Game game(HeadlessHost::Setup{});
    game.startAtHome();
    game.wait(2);
    game.paintCompletely();
    for ([[maybe_unused]] auto _ : state) {
        game.frames(1);
        game.paint();
    }
}
// Fewer frames than the minute after which the idle interstitial would come up.
BENCHMARK(stillTalkList)->Unit(benchmark::kMicrosecond)->Iterations(50 * Stage::nominalFrameRate);

} // namespace
} // namespace lumo
