/*
 * Takes the date from the system clock and elapsed time from the steady clock, so setting the
 * system's time does not make elapsed time jump.
 */
#include "backends/host/SystemClock.h"

#include <ctime>

namespace lumo {

using namespace std::chrono;

double SystemClock::wallMs() const
{
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double SystemClock::elapsedMs() const
{
    return duration<double, std::milli>(steady_clock::now() - start_).count();
}

LocalTime SystemClock::localTime() const
{
    const std::time_t now = unixSeconds();
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm_mon counts from 0.
    return {parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace lumo
