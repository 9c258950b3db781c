#pragma once

#include "platform/display/Clip.h"

namespace lumo {

/// The talk list's advert row.
class ListAd : public Clip {
public:
    explicit ListAd(Stage& stage)
        : Clip(stage, "ListAd")
    {
    }

    /// The anchor of the in-feed slot.
    const Node& _ad = child("_ad");
};

} // namespace lumo
