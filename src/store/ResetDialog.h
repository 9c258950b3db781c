#pragma once

#include "store/AlertClip.h"

namespace lumo {

/// Tells the player that the save cannot be used, asks twice whether to erase it, then asks for a restart.
/// It is on the display for as long as it lives, above everything but the full-screen ad.
class ResetDialog {
public:
    /// `reset` starts the save afresh, and says whether it could be written.
    ResetDialog(StoreContext context, std::function<bool()> reset);

private:
    void onClick();

    std::function<bool()> reset_;
    AlertClip alert_;
    Clip& question_ = alert_.part("dialog");
    Clip& restartNotice_ = alert_.part("restart_dialog");
};

} // namespace lumo
