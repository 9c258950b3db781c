#include "players/Playthrough.h"

#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>

namespace lumo {
namespace {

using Stopwatch = std::chrono::steady_clock;

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return 0;
}

/// Every frame of a playthrough to all 36 endings: the tap before it, if any, its tick and its paint.
void playthrough(benchmark::State& state, DeviceProfile device)
{
    for ([[maybe_unused]] auto _ : state) {
        Harness game({.device = device, .screen = {1080, 2340}});
        // Before its first frame the window reads every clip, and draws its icon, which starts the SVG library.
        game.library.preload();
        game.library.picture("AppIcon")->encodePng();
        Player player(game);
        std::vector<double> frameMs;

        // The time that the player spends on deciding what to tap is not the game's.
        Stopwatch::time_point start;
        Stopwatch::duration tapTime{};
        std::vector<Handle> probes;
        probes.push_back(game.stage.top().on(pointer::press, [&](const auto&) { start = Stopwatch::now(); }));
        probes.push_back(
            game.stage.top().on(pointer::release, [&](const auto&) { tapTime += Stopwatch::now() - start; }));
        probes.push_back(game.beforeFrame.connect([&] { start = Stopwatch::now(); }, 1));
        probes.push_back(game.stage.enterFrame.connect(
            [&] {
                game.paint();
                frameMs.push_back(std::chrono::duration<double, std::milli>(
                    Stopwatch::now() - start + std::exchange(tapTime, {}))
                                      .count());
            },
            -1));

        for (const CharNo c : allCharacters) {
            playEveryEnding(player, c);
            game.events();
        }

        std::ranges::sort(frameMs);
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
        state.counters["worst_ms"] = frameMs.back();
        state.counters["resident_MB"] = residentMegabytes();
    }
}
BENCHMARK_CAPTURE(playthrough, 640x960, DeviceProfile::desktop)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playthrough, 1080x2340, DeviceProfile::android)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace lumo
