#pragma once

#include "frame/util/MyUtil.h"
#include "platform/display/Clip.h"
#include "screens/cards/ProfileTexts.h"
#include "story/GameContext.h"

namespace lumo {

/// One character's row in the list of first partners.
class selectMC : public Clip {
public:
    selectMC(const GameContext& game, CharNo c)
        : Clip(game.stage, "selectMC")
    {
        clip("select_char").gotoAndStop(c);
        clip("obi_matome").gotoAndStop(c);
        writeProfile(*this, game.tables, c, game.tables.getShortProfile(c));
    }

    /// The stage point from which the character's card flies out.
    Point anchor() const { return MyUtil::localToStage(child("char_dummy")); }
    /// The masked part of the standing picture takes no room in the list.
    Rect localBounds() const override { return slot.bounds(); }

private:
    const Node& slot = child("slot");
};

} // namespace lumo
