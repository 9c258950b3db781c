#include "backends/cairo/SvgPicture.h"
#include "backends/library/FileLibrary.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <benchmark/benchmark.h>

namespace lumo {
namespace {

constexpr int tries = 3;
constexpr std::size_t namedInLabel = 5;

/// The best of a few tries, since a busy machine only ever adds time.
double msToRasterise(const SvgPicture& picture)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < tries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        picture.rasterise();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        best = std::min(best, taken.count());
    }
    return best;
}

/// Reading and rasterising the slowest shipped picture, one pixel to the point. Each should take under 15 ms,
/// half a frame, because it happens in the frame that first shows it. The label names the slowest few.
void slowestPicture(benchmark::State& state)
{
    const AssetIndex assets;
    FileLibrary library(assets);
    std::vector<std::pair<double, std::string>> times;
    for ([[maybe_unused]] auto _ : state) {
        times.clear();
        for (const auto& [name, file] : assets.all(AssetKind::picture))
            times.emplace_back(msToRasterise(dynamic_cast<const SvgPicture&>(*library.picture(name))), name);
        std::ranges::sort(times, std::greater{});
        state.SetIterationTime(times.front().first / 1000);
    }

    times.resize(std::min(times.size(), namedInLabel));
    std::string label;
    for (const auto& [ms, name] : times)
        label += (label.empty() ? "" : ", ") + name + " " + std::to_string(std::lround(ms)) + " ms";
    state.SetLabel(label);
}
BENCHMARK(slowestPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace lumo
