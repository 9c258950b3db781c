#pragma once

#include "story/rules/Rules.h"

// The latest item of a conversation is its unread message, else the pending answer, else the last message.
namespace lumo {

/// Its text, with any picture tag. The answer that ended a story gives way to the ending's label.
std::string isNowMessage(const SaveGame& save, const Tables& tables, const StoryOutcome& outcome, CharNo c);

/// Its time stamp; nothing when there is no item, or the save is damaged.
std::optional<TimeStamp> getLaterTS(const Conversation& talk);

enum class Repair { inPlace, startedOver };

/// Mends a started conversation whose latest item has no stamp: counters that have drifted are pulled
/// together, a hole in the stamps starts the story over, and an unstamped arrival gets the present time.
Repair repairConversation(SaveGame& save, Rules& rules, CharNo c);

} // namespace lumo
