#pragma once

#include "story/rules/GameClock.h"
#include "story/rules/RulesListener.h"
#include "story/scenario/Tables.h"

namespace lumo {

/// Makes each character's timeline posts as they fall due, during the wait for a reply.
class TimelinePosts {
public:
    TimelinePosts(SaveGame& save, const Tables& tables, const GameClock& clock, RulesListener& listener)
        : save_(save)
        , tables_(tables)
        , clock_(clock)
        , listener_(listener)
    {
    }

    /// A new wait has begun, whose posts have not been made.
    void expect(CharNo c) { timeLineCheckFlg_.at(c) = false; }
    /// Makes the posts of this wait once their delay has passed; true when there were any.
    bool step(CharNo c);

    /// The sheet row whose delay times the posts of this wait.
    int timeLine_hosei(CharNo c) const;
    /// Whether this wait has a post that a hurry heart should bring forward too.
    bool check_timeLine(CharNo c) const;

private:
    bool timeLine_check(CharNo c);
    void newTimeLine(CharNo c, int index);

    SaveGame& save_;
    const Tables& tables_;
    const GameClock& clock_;
    RulesListener& listener_;
    /// By character: whether this wait's posts have been seen to.
    std::array<bool, CHAR_NUM + 1> timeLineCheckFlg_{};
    /// By character: the whole seconds left (nokori) of the reply's delay, less the post's.
    std::array<double, CHAR_NUM + 1> timeLine_nokori_{};
};

} // namespace lumo
