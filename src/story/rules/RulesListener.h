#pragma once

#include "frame/Characters.h"

namespace lumo {

/// What the rules tell whoever shows the game.
class RulesListener {
public:
    virtual ~RulesListener() = default;

    /// A character has unlocked, and is about to send the first message.
    virtual void onUnlocked(CharNo c) = 0;
    /// A character has moved to the top of the talk order.
    virtual void onMovedToTop(CharNo c) = 0;
    /// A message has arrived. False when it passes unannounced, because the player is busy with it or with a
    /// result.
    virtual bool onArrival(CharNo c) = 0;
    virtual void onPost(CharNo c) = 0;
    /// The talk list and the badges may be out of date.
    virtual void _reload() = 0;
};

} // namespace lumo
