#pragma once

#include "platform/display/Container.h"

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

/// Takes the screen in `slot` off its owner, and empties the slot.
template <typename Screen>
void discard(Screen*& slot)
{
    if (slot)
        std::exchange(slot, nullptr)->removeFromParent();
}

} // namespace lumo
