#pragma once

#include "story/rules/ReplyEngine.h"
#include "story/rules/StoryOutcome.h"

namespace lumo {

/// The rules of the game, wired together for the life of one home scene. They need no stage.
struct Rules {
    Rules(SaveGame& save, Tables& tables, const Clock& wallClock, RulesListener& listener)
        : clock(wallClock)
        , unlocks(save, tables)
        , posts(save, tables, clock, listener)
        , engine(save, tables, clock, unlocks, posts, listener)
        , outcome(save, tables)
    {
    }
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

    GameClock clock;
    UnlockChain unlocks;
    TimelinePosts posts;
    ReplyEngine engine;
    StoryOutcome outcome;
};

} // namespace lumo
