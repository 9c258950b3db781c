#pragma once

#include "platform/core/Signal.h"

namespace lumo {

class Stage;

/// Decides which copy a save goes to: the primary in the foreground, the secondary on the way out.
class SaveTarget {
public:
    enum class Copy { none, primary, secondary };

    /// Follows the app's activation from now on. Until then the app counts as being in the foreground.
    void follow(Stage& stage);
    void stopFollowing() { listeners_.clear(); }

    /// The copy to write now, which is remembered as the last one attempted.
    Copy choose();
    /// After a failed save every later one goes to the copy last attempted, which spares the other.
    void pin() { pinned_ = lastAttempted_; }

private:
    enum class Activation { foreground, deactivating, background };

    Copy byActivation() const;

    Activation activation_ = Activation::foreground;
    bool isExiting_ = false;
    Copy pinned_ = Copy::none;
    Copy lastAttempted_ = Copy::none;
    std::vector<Handle> listeners_;
};

} // namespace lumo
