/*
 * Hands each line to the current listeners through one shared signal, which is built on first use,
 * whatever the initialisation order.
 */
#include "platform/core/Trace.h"

namespace lumo {
namespace {

Signal<std::string_view>& traceLines()
{
    static Signal<std::string_view> lines;
    return lines;
}

} // namespace

void trace(std::string_view line)
{
    traceLines().emit(line);
}

Handle listenToTrace(std::function<void(std::string_view)> listener)
{
    return traceLines().connect(std::move(listener));
}

} // namespace lumo
