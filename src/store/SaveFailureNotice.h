#pragma once

#include "store/AlertClip.h"

namespace lumo {

/// Tells the player that a save during play has failed, so that what they do now may be lost, until they
/// close it. The game plays on under it, and goes on trying to save.
class SaveFailureNotice {
public:
    explicit SaveFailureNotice(StoreContext context);

    bool isOpen() const { return alert_.has_value(); }

private:
    std::optional<AlertClip> alert_;
};

} // namespace lumo
