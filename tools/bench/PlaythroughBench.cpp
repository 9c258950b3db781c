#include "backends/host/RunProgram.h"
#include "players/Playthrough.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include <benchmark/benchmark.h>
#include <time.h>

namespace lumo {
namespace {

/// A frame has this long at 32 frames a second.
constexpr double frameBudgetMs = 31;

/// Wall-clock time, and the processor time of the calling thread, which other programs do not lengthen.
struct Stopwatch {
    struct Reading {
        double wallMs = 0;
        double cpuMs = 0;

        Reading operator-(const Reading& other) const { return {wallMs - other.wallMs, cpuMs - other.cpuMs}; }
        Reading& operator+=(const Reading& other)
        {
            wallMs += other.wallMs;
            cpuMs += other.cpuMs;
            return *this;
        }
    };

    static Reading now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        const std::chrono::duration<double, std::milli> wall
            = std::chrono::steady_clock::now().time_since_epoch();
        return {wall.count(), static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6};
    }
};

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
    // As the programs do.
    setUpAllocator();
    for ([[maybe_unused]] auto _ : state) {
        // As in the window, a frame waits only briefly for the pictures that it shows first.
        Harness game({.device = device, .screen = {1080, 2340}, .pictures = PictureWait::briefly});
        // Before its first frame the window reads every clip, and draws its icon, which starts the SVG library.
        game.library.preload();
        game.library.picture("AppIcon")->encodePng();
        Player player(game);
        std::vector<double> frameMs;
        std::vector<double> frameCpuMs;

        // The time that the player spends on deciding what to tap is not the game's.
        Stopwatch::Reading start;
        Stopwatch::Reading tapTime;
        std::vector<Handle> probes;
        probes.push_back(game.stage.top().on(pointer::press, [&](const auto&) { start = Stopwatch::now(); }));
        probes.push_back(
            game.stage.top().on(pointer::release, [&](const auto&) { tapTime += Stopwatch::now() - start; }));
        probes.push_back(game.beforeFrame.connect([&] { start = Stopwatch::now(); }, 1));
        probes.push_back(game.stage.enterFrame.connect(
            [&] {
                game.present();
                Stopwatch::Reading taken = Stopwatch::now() - start;
                taken += std::exchange(tapTime, {});
                frameMs.push_back(taken.wallMs);
                frameCpuMs.push_back(taken.cpuMs);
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
        state.counters["over_31ms"]
            = static_cast<double>(frameMs.end() - std::ranges::upper_bound(frameMs, frameBudgetMs));
        state.counters["worst_cpu_ms"] = std::ranges::max(frameCpuMs);
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["frames_incomplete"] = game.presented().incomplete;
        state.counters["frames_held_back"] = game.presented().heldBack;
        for (const std::string& line : game.presented().lately)
            std::cerr << line << '\n';
    }
}
BENCHMARK_CAPTURE(playthrough, 640x960, DeviceProfile::desktop)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playthrough, 1080x2340, DeviceProfile::android)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace lumo
