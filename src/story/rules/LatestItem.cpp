/*
 * Picks the latest item of a conversation, as text or as time stamp, and mends the save when the
 * stamp is lacking. Both lookups must test in the same order, or one item's words would be paired
 * with another's time.
 */
#include "story/rules/LatestItem.h"

#include "story/scenario/EndingLabel.h"

namespace lumo {
namespace {

bool hasEveryStamp(const Conversation& talk)
{
    // With 3 shown and 2 answered, messages 1 to 3 and answers 1 and 2 need stamps; an unread
    // message 4 is not looked at.
    for (int k = 1; k <= std::max(talk.shown(), talk.answered()); ++k) {
        if ((k <= talk.shown() && !talk.messageStamp(k)) || (k <= talk.answered() && !talk.answerStamp(k)))
            return false;
    }
    return true;
}

} // namespace

std::string isNowMessage(const SaveGame& save, const Tables& tables, const StoryOutcome& outcome, CharNo c)
{
    const Conversation talk = save.conversation(c);
    if (talk.hasUnread())
        return tables.messageAsPlayed(c, talk.shown() + 1);
    if (talk.answeredAt() == 0)
        return tables.messageAsPlayed(c, talk.shown());

    const Ending ending = talk.state() == StoryState::ended ? outcome.getEndingNo(c) : Ending::none;
    if (ending >= Ending::bad1 && ending <= Ending::happy)
        return "<" + endingLabel(ending) + ">";
    return tables.shuMasta(c, talk.answered(), talk.choice(talk.answered()));
}

std::optional<TimeStamp> getLaterTS(const Conversation& talk)
{
    if (talk.hasUnread())
        return talk.messageStamp(talk.shown() + 1);
    if (talk.answeredAt() > 0)
        return talk.answerStamp(talk.answered());
    return talk.shown() > 0 ? talk.messageStamp(talk.shown()) : std::nullopt;
}

Repair repairConversation(SaveGame& save, Rules& rules, CharNo c)
{
    Conversation talk = save.conversation(c);
    if (!hasEveryStamp(talk)) {
        // The reset must come first, since it clears the engine's note that a first message was
        // sent; with that note in place send_hensin() would return early.
        rules.engine.char_saisei(c);
        rules.engine.send_hensin(c, ReplyEngine::Arrival::firstMessage);
        return Repair::startedOver;
    }
    if (talk.shown() - talk.answered() >= 2) {
        // With 5 shown and 3 answered, the count falls to 3 if a message is unread, else to 4.
        talk.setShown(talk.hasUnread() ? talk.answered() : talk.answered() + 1);
        save.flush();
    }
    if (talk.hasUnread()) {
        talk.setMessageStamp(talk.shown() + 1, getTimeStamp(rules.clock.wall()));
        save.flush();
    }
    return Repair::inPlace;
}

} // namespace lumo
