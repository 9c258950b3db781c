#include "backends/host/RunProgram.h"

#include "platform/core/Trace.h"

#include <iostream>

#include <malloc.h>

namespace lumo {
namespace {

/// Blocks of at least this many bytes are mapped for themselves, and go back to the system when freed. Left to
/// itself, the allocator raises this bound to the size of each such block that is freed: rasters, which come
/// and go by the megabyte, would then be kept in its heaps for blocks that may never come. The rasters of texts
/// and small figures are tens of kilobytes at a tall phone's scale, and thousands come and go in a sitting: in
/// a heap, each left a hole that smaller blocks filled only in part, and a playthrough at 1080 × 2340 ended
/// with 3 MB more resident when they were kept there, from 128 kB. Mapped, they fault in no more pages.
constexpr int ownPagesFrom = 32 * 1024;

} // namespace

void setUpAllocator()
{
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
}

int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run)
try {
    setUpAllocator();
    const std::optional<Options> options = parseOptions(program, {argv + 1, argv + argc});
    if (!options)
        return EXIT_SUCCESS;
    Handle tracing;
    if (options->trace)
        tracing = listenToTrace([](std::string_view line) { std::cerr << line << '\n'; });
    return run(*options);
} catch (const std::exception& error) {
    std::string cause = error.what();
    std::ranges::replace(cause, '\n', ' ');
    std::cerr << nameOf(program) << ": " << cause << '\n';
    return EXIT_FAILURE;
}

} // namespace lumo
