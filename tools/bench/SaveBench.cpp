#include "drive/Harness.h"

#include <benchmark/benchmark.h>

namespace lumo {
namespace {

constexpr int characters = 6;
constexpr int talksEach = 20;
constexpr int postsEach = 6;

/// Fills in what grows with play: every talk stamped and answered, and every post made.
void playToTheEnd(Value& save)
{
    const Value stamp
        = Value::Object{{"hour", "21"}, {"minute", "05"}, {"second", "07"}, {"month", 7}, {"day", 10}};
    Value::Array posts;
    for (int c = 1; c <= characters; ++c) {
        for (int talk = 1; talk <= talksEach; ++talk) {
            save.slot("ch_sinkoudo_tsArray").slot(c).slot(talk) = stamp;
            save.slot("sh_sinkoudo_tsArray").slot(c).slot(talk) = stamp;
            save.slot("shuResLog").slot(c).slot(talk) = 1;
        }
        for (int post = 0; post < postsEach; ++post)
            posts.emplace_back(Value::Array{c, post, "21:05", VirtualClock::defaultStartMs});
    }
    save.slot("timeLineContainerArray") = std::move(posts);
}

/// One flush of a late-game save, synced to the disk as the game's are.
void lateGameFlush(benchmark::State& state)
{
    const TemporaryDirectory folder;
    Harness game({.dataDir = folder.path()});
    game.restart(playToTheEnd);
    for ([[maybe_unused]] auto _ : state) {
        if (!game.poke("review", 1))
            state.SkipWithError("the flush failed");
    }
}
BENCHMARK(lateGameFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace lumo
