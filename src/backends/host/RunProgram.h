#pragma once

#include "backends/host/Options.h"

#include <functional>

namespace lumo {

/// Sets how the allocator treats large blocks, for the whole process, before anything is allocated; the body
/// of a main function does this first.
void setUpAllocator();

/// The body of a main function: parses the command line, turns on the trace, and gives `run`'s exit code.
/// Any failure becomes one line on standard error and a non-zero code.
int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run);

} // namespace lumo
