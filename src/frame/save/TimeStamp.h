#pragma once

#include "platform/core/Value.h"
#include "platform/ports/Clock.h"

#include <optional>

namespace lumo {

/// The wall-clock time of a message. It has no year.
struct TimeStamp {
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// "9:05"
    std::string timeText() const;
    /// "3/7"
    std::string dateText() const;
    bool isSameDay(const TimeStamp& other) const { return month == other.month && day == other.day; }

    Value toValue() const;
    /// Nothing for anything but a stored stamp, such as "" or null.
    static std::optional<TimeStamp> fromValue(const Value& value);

    bool operator==(const TimeStamp&) const = default;
};

/// Now, on the device's clock.
TimeStamp getTimeStamp(const Clock& clock);

} // namespace lumo
