#pragma once

#include "story/scenario/Tables.h"

namespace lumo {

/// Keeps the heart meter, and decides when a story is over and which ending it has earned.
/// Every change is flushed.
class StoryOutcome {
public:
    StoryOutcome(SaveGame& save, const Tables& tables)
        : save_(save)
        , tables_(tables)
    {
    }

    /// The heart points that a reply so judged is worth.
    static int pointsFor(Judgement judgement);
    /// Moves the heart meter, within 0 and its maximum.
    void getExp(CharNo c, int points);

    /// Marks the story cleared when every talk is answered, and says whether it is.
    bool checkGameClear(CharNo c);
    /// Marks the story lost when the last answer was fatal, and says whether it was.
    bool checkGameOver(CharNo c);
    /// The ending that the story has come to; none for a number that is no character's.
    Ending getEndingNo(CharNo c) const;

    /// Marks the story ended, as its ending begins, and gives that ending.
    Ending endStory(CharNo c);
    /// Records an ending as seen; true when it never had been.
    bool markSeen(CharNo c, Ending ending);

private:
    bool isAllAnswered(CharNo c) const { return save_.conversation(c).answered() >= tables_.talkCount(c); }
    void setState(CharNo c, StoryState state);

    SaveGame& save_;
    const Tables& tables_;
};

} // namespace lumo
