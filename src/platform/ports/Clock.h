#pragma once

#include <cstdint>

namespace lumo {

/// A moment on the device's calendar; months and days count from 1.
struct LocalTime {
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Wall-clock milliseconds since the epoch.
    virtual double wallMs() const = 0;
    /// Milliseconds since the app started; never runs backward.
    virtual double elapsedMs() const = 0;
    virtual LocalTime localTime() const = 0;

    std::int64_t unixSeconds() const { return static_cast<std::int64_t>(wallMs() / 1000); }
};

} // namespace lumo
