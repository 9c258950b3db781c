/*
 * Breaks the simulated time into calendar parts in UTC, whatever the machine's own time zone.
 */
#include "backends/headless/VirtualClock.h"

#include <ctime>

namespace lumo {

LocalTime VirtualClock::localTime() const
{
    const std::time_t now = unixSeconds();
    std::tm parts{};
    gmtime_r(&now, &parts);
    return {parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace lumo
