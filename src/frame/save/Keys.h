#pragma once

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

} // namespace lumo::key
