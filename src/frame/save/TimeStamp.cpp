/*
 * Converts a stamp to display text and to a stored object and back, and takes a new one from the
 * clock.
 */
#include "frame/save/TimeStamp.h"

#include "frame/util/MyUtil.h"

namespace lumo {

std::string TimeStamp::timeText() const
{
    return std::to_string(hour) + ":" + MyUtil::twoDigits(minute);
}

std::string TimeStamp::dateText() const
{
    return std::to_string(month) + "/" + std::to_string(day);
}

Value TimeStamp::toValue() const
{
    // Hour, minute and second are stored as text, month and day as numbers: 9:05:00 becomes "9",
    // "05" and "00".
    return Value::Object{{"hour", std::to_string(hour)}, {"minute", MyUtil::twoDigits(minute)},
        {"second", MyUtil::twoDigits(second)}, {"month", month}, {"day", day}};
}

std::optional<TimeStamp> TimeStamp::fromValue(const Value& value)
{
    if (!value.as<Value::Object>())
        return std::nullopt;
    // The fields are taken without a range check; toInt also reads the times stored as text.
    return TimeStamp{value["month"].toInt(), value["day"].toInt(), value["hour"].toInt(),
        value["minute"].toInt(), value["second"].toInt()};
}

TimeStamp getTimeStamp(const Clock& clock)
{
    const LocalTime now = clock.localTime();
    return {now.month, now.day, now.hour, now.minute, now.second};
}

} // namespace lumo
