/*
 * Does clock arithmetic on "h:mm" texts by way of minutes since midnight, wrapping at the day's
 * end.
 */
#include "screens/tabs/PostTime.h"

#include "frame/save/TimeStamp.h"
#include "frame/util/MyUtil.h"

namespace lumo {
namespace {

constexpr int minutesPerHour = 60;
constexpr int minutesPerDay = 24 * minutesPerHour;

int minuteOf(const std::string& time)
{
    return std::stoi(time.substr(time.find(':') + 1));
}

std::string shifted(const std::string& time, int minutes)
{
    // std::stoi stops at the colon and so yields the hour. The added day keeps the remainder from
    // going negative: "0:00" less one minute gives 1439, which is 23:59.
    const int ofDay
        = (std::stoi(time) * minutesPerHour + minuteOf(time) + minutes + minutesPerDay) % minutesPerDay;
    return TimeStamp{.hour = ofDay / minutesPerHour, .minute = ofDay % minutesPerHour}.timeText();
}

} // namespace

std::string timeBunkai(Random& random, const std::string& upper, const std::string& lower)
{
    // Only the minutes count. From "8:50" to "9:05" the gap is -45, which becomes 15; equal
    // minutes give a full hour.
    const int gap = minuteOf(upper) - minuteOf(lower);
    return shifted(lower, MyUtil::xGetRandom(random, 0, gap > 0 ? gap : gap + minutesPerHour));
}

std::string timeOnemMae(const std::string& time)
{
    return shifted(time, -1);
}

} // namespace lumo
