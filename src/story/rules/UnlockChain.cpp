/*
 * Works out from the line order and the saved answers who is unlocked, and remembers each success
 * in a set, so that a later fall in the answers locks nobody out again.
 */
#include "story/rules/UnlockChain.h"

#include <algorithm>

namespace lumo {

bool UnlockChain::startJouken(CharNo c)
{
    if (isCharacter(c) && !unlocked_.contains(c) && isDue(c))
        unlocked_.insert(c);
    return unlocked_.contains(c);
}

int UnlockChain::unlockedCount()
{
    const auto order = save_.lineOrder();
    int count = CHAR_NUM;
    // Counts down from the end, so one unlocked character also counts those before it in line.
    while (count > 0 && !startJouken(order.at(count - 1)))
        --count;
    return count;
}

bool UnlockChain::isDue(CharNo c) const
{
    const auto order = save_.lineOrder();
    if (order.front() == c || save_.conversation(c).isStarted())
        return true;
    const auto* place = std::ranges::find(order, c);
    // The front of the line has returned above, so a found place has a predecessor.
    const CharNo before = place == order.end() ? 0 : *std::prev(place);
    const int answers = isCharacter(before) ? save_.conversation(before).answered() : 0;
    return answers >= tables_.getShinkouKaihoudo(c);
}

} // namespace lumo
