#pragma once

#include "platform/display/Clip.h"
#include "story/GameContext.h"
#include "story/rules/Rules.h"

namespace lumo {

/// A character's row of the talk list: face, handle, the latest item with its time, and a badge.
class ListMC : public Clip {
public:
    ListMC(const GameContext& game, Rules& rules)
        : Clip(game.stage, "ListMC")
        , game_(game)
        , rules_(rules)
    {
    }

    /// The character that it has charge of; 0 until it is given one.
    CharNo chargeNo() const { return chargeNo_; }
    /// Shows a character, repairing the save when the latest item has no stamp. Without one the row is hidden.
    void _reload(CharNo c);
    /// Whether it has an item to show.
    bool hasItem() const;

private:
    const GameContext& game_;
    Rules& rules_;
    CharNo chargeNo_ = 0;
};

} // namespace lumo
