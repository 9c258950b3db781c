#pragma once

#include "store/AlertClip.h"

namespace lumo {

/// Tells the player that a save during play has failed, so that what they do now may be lost, until they
/// close it. The game plays on under it.
class SaveFailureNotice {
public:
    enum class Cause {
        /// The save could not be written; every later change tries again.
        writing,
        /// The storage broke down, and nothing is saved until the app is started again.
        breakdown,
    };

    SaveFailureNotice(StoreContext context, Cause cause);

    bool isOpen() const { return alert_.has_value(); }
    /// Says what the notice is open for.
    void tell(Cause cause);

private:
    std::optional<AlertClip> alert_;
};

} // namespace lumo
