#pragma once

#include "platform/display/Container.h"

#include <utility>

namespace lumo {

/// The screen in `slot`, built from the arguments on its first use, and raised to the top of its owner.
template <typename Screen, typename... Args>
Screen& raised(Container& owner, Screen*& slot, Args&&... args)
{
    if (!slot)
        slot = &owner.add<Screen>(std::forward<Args>(args)...);
    slot->raise();
    return *slot;
}

/// Takes the screen in each slot off its owner, and empties the slot.
template <typename... Screens>
void discard(Screens*&... slots)
{
    ((slots ? std::exchange(slots, nullptr)->removeFromParent() : void()), ...);
}

} // namespace lumo
