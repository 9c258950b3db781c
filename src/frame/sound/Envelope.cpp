/*
 * Keeps key points in a map ordered by slot, so setting a slot again replaces its volume and a
 * lookup finds both neighbours.
 */
#include "frame/sound/Envelope.h"

#include "platform/core/Ease.h"

#include <algorithm>

namespace lumo {

void Envelope::setKey(int slot, double volume)
{
    keys_[slot] = std::max(volume, 0.0);
}

bool Envelope::varies() const
{
    return keys_.size() > 2 || (isInUse() && keys_.begin()->second != keys_.rbegin()->second);
}

double Envelope::volumeAt(int slot) const
{
    const auto next = keys_.lower_bound(slot);
    if (next == keys_.begin())
        return isInUse() ? next->second : 0;
    const auto& [lastSlot, lastVolume] = *std::prev(next);
    if (next == keys_.end())
        return lastVolume;
    // With 1.0 at slot 0 and 0.5 at slot 10, slot 4 gives 0.8.
    return interpolate(lastVolume, next->second,
        static_cast<double>(slot - lastSlot) / (next->first - lastSlot), Ease::linear);
}

} // namespace lumo
