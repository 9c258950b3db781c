#pragma once

#include "story/scenario/Tables.h"

#include <set>

namespace lumo {

/// Lets the characters in one after another: the first partner at once, and each of the others when the
/// player has answered the one before in line often enough. Unlocking is never undone.
class UnlockChain {
public:
    UnlockChain(const SaveGame& save, const Tables& tables)
        : save_(save)
        , tables_(tables)
    {
    }

    /// Whether the character's starting condition (jouken) has been met.
    bool startJouken(CharNo c);
    /// How far along the line order the unlocking has come.
    int unlockedCount();

private:
    bool isDue(CharNo c) const;

    const SaveGame& save_;
    const Tables& tables_;
    std::set<CharNo> unlocked_;
};

} // namespace lumo
