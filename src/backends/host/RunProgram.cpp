#include "backends/host/RunProgram.h"

#include "platform/core/Trace.h"

#include <iostream>

#include <malloc.h>

namespace lumo {
namespace {

/// Blocks of at least this many bytes are mapped for themselves, and go back to the system when freed. Left to
/// itself, the allocator raises this bound to the size of each such block that is freed: rasters, which come
/// and go by the megabyte, would then be kept in its heaps for blocks that may never come.
constexpr int ownPagesFrom = 128 * 1024;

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
