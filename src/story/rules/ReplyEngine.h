#pragma once

#include "story/rules/TimelinePosts.h"
#include "story/rules/UnlockChain.h"

namespace lumo {

/// Moves every conversation along: answer, wait, arrival, reading. It only records that a reply (hensin)
/// has arrived; the talk screen shows it. Each step is saved whole, in one flush.
class ReplyEngine {
public:
    /// Whether an arrival is the one that opens a story.
    enum class Arrival { reply, firstMessage };

    ReplyEngine(SaveGame& save, Tables& tables, const GameClock& clock, UnlockChain& unlocks,
        TimelinePosts& posts, RulesListener& listener)
        : save_(save)
        , tables_(tables)
        , clock_(clock)
        , unlocks_(unlocks)
        , posts_(posts)
        , listener_(listener)
    {
    }

    /// One frame: unlocks characters, makes posts, and records each reply whose delay has passed.
    void henshin_check();
    /// Records the arrival of the character's next message now. An engine sends a first message only once.
    void send_hensin(CharNo c, Arrival arrival = Arrival::reply);
    /// Moves the character to the top of the talk list.
    void notify_new_msg(CharNo c);

    /// The player has given that reply to the talk that was owed: the wait for the next message begins.
    void recordAnswer(CharNo c, int reply);
    /// The next message has been shown: it is counted, stamped if it has no stamp yet, and no longer awaited.
    void notify_readed(CharNo c);
    /// A hurry heart has landed: the wait, and the delay of a post due in it, lose a second.
    void hurry(CharNo c);
    /// Notes that a message came just now.
    void saveLastHensinTime();
    /// Starts the character's story over (saisei); the first message comes again on the next frame.
    void char_saisei(CharNo c);

    /// Milliseconds since the pending answer; none for one later than now.
    double waited(CharNo c) const { return std::max(0.0, clock_.since(save_.conversation(c).answeredAt())); }
    /// How long the present wait lasts, with the hurry hearts' cuts and without.
    double getHensinDelay(CharNo c) const { return tables_.getHensinDelay(c, save_.conversation(c).shown()); }
    double getHensinDelayMax(CharNo c) const
    {
        return tables_.getHensinDelay_time(c, save_.conversation(c).shown());
    }
    /// The uncut wait, lengthened so that a reminder would not follow the latest arrival too closely.
    double getPushHensinDelay(CharNo c) const;

private:
    void start(CharNo c);
    /// An answer later than now, after the clock was set back or from a damaged save, counts as given now, so
    /// that its wait is at most its delay.
    void bringAnswerToNow(CharNo c);

    SaveGame& save_;
    Tables& tables_;
    const GameClock& clock_;
    UnlockChain& unlocks_;
    TimelinePosts& posts_;
    RulesListener& listener_;
    std::set<CharNo> firstMessageSent_;
    bool hasNews_ = false;
};

} // namespace lumo
