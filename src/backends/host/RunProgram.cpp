#include "backends/host/RunProgram.h"

#include "platform/core/Trace.h"

#include <iostream>

namespace lumo {

int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run)
try {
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
