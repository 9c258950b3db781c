#pragma once

#include "platform/display/Clip.h"
#include "promo/overlays/BaseInterAdMC.h"

namespace lumo {

class AdManager;
class AdSlot;

/// The interstitial: a native rectangle in a frame over everything else, until the player closes it.
class InterAdMC : public Clip, public BaseInterAdMC {
public:
    InterAdMC(const Context& context, AdManager& adManager);

    /// The rectangle that it shows; without one there is only the frame.
    void useSlot(AdSlot& slot) { slot_ = &slot; }
    bool usesSlot(const AdSlot& slot) const { return &slot == slot_; }

    /// Closes the other overlays, pauses the slots and shows itself.
    void _start();
    /// The same after a time without a touch (houchi), when the music pauses too.
    void _start_houchi();
    /// Leaves the slots and the music paused.
    void _stop();
    void _stop_and_ad_active();
    bool isUp() const { return visible(); }
    bool is_ad_conmplete() const { return true; }

private:
    void _tap();
    void watchIdling();

    AdManager& adManager_;
    AdSlot* slot_ = nullptr;
    Node& ad_dummy = child("ad_dummy");
    bool hasPausedMusic_ = false;
    Handle everyFrame_;
};

} // namespace lumo
