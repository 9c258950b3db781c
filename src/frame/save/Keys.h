#pragma once

#include "platform/core/Value.h"

#include <string_view>

// The save data's keys, for SaveGame and Conversation alone. The keys of the 0/1 flags are in SaveGame.cpp.
namespace lumo::key {

inline constexpr std::string_view lastName = "lastName";
inline constexpr std::string_view fastName = "fastName";
inline constexpr std::string_view lineOrder = "lineOrderArray";
inline constexpr std::string_view talkOrder = "talkOrderArray";
inline constexpr std::string_view posts = "timeLineContainerArray";
inline constexpr std::string_view unseenPosts = "newTimeLineFlg";
inline constexpr std::string_view lastArrival = "lastHensinTime";
inline constexpr std::string_view leftAt = "lastAppData";

// Arrays by character number.
inline constexpr std::string_view started = "chInitFlgArray";
inline constexpr std::string_view visited = "midokuArray";
inline constexpr std::string_view shown = "chSinkoudoArray";
inline constexpr std::string_view answered = "shSinkoudoArray";
inline constexpr std::string_view answeredAt = "hensinTimeStampArray";
inline constexpr std::string_view arrivedAt = "replyTimeArray";
inline constexpr std::string_view points = "meter_point";
inline constexpr std::string_view fatalTalk = "gameOverNoArray";
inline constexpr std::string_view state = "gameOverStatArray";
inline constexpr std::string_view autoPlayed = "endAutoPlayedArray";

// Arrays of arrays by character number.
inline constexpr std::string_view answerStamps = "sh_sinkoudo_tsArray";
inline constexpr std::string_view messageStamps = "ch_sinkoudo_tsArray";
inline constexpr std::string_view choices = "shuResLog";
inline constexpr std::string_view endingsSeen = "endCompArray";

/// The lengths of the inner arrays as the first run writes them.
inline constexpr int stampSlots = 101;
inline constexpr int choiceSlots = 21;
inline constexpr int endingSlots = 6;

/// The latest time, in milliseconds on the game clock, that a save can hold: beyond it a time is damage, and
/// the differences that delays are measured by could not be counted in whole seconds.
inline constexpr double latestTime = 1e15;
/// Far more posts than the stories hold; beyond it the footer's count is damage, and could overflow.
inline constexpr int mostUnseenPosts = 100000;

/// A stored number within `least` and `most`, or else the key's first-run value.
inline int within(const Value& stored, int least, int most, int firstRun)
{
    const double number = stored.toReal();
    return number >= least && number <= most ? static_cast<int>(number) : firstRun;
}

/// A stored time on the game clock; 0, for none, when it is no time that a save can hold.
inline double timeIn(const Value& stored)
{
    const double time = stored.toReal();
    return time >= 0 && time <= latestTime ? time : 0;
}

} // namespace lumo::key
