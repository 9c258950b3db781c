#pragma once

#include "platform/display/Clip.h"
#include "store/StoreContext.h"

namespace lumo {

/// Tells the player that the save cannot be used, asks twice whether to erase it, then asks for a restart.
/// It is on the display for as long as it lives, above everything but the full-screen ad.
class ResetDialog {
public:
    /// `reset` starts the save afresh, and says whether it could be written.
    ResetDialog(StoreContext context, std::function<bool()> reset);
    ResetDialog(const ResetDialog&) = delete;
    ResetDialog& operator=(const ResetDialog&) = delete;
    ~ResetDialog();

private:
    void listenForClicks(Node& button);
    void onClick();
    /// Comes back to the front when the app puts something over it, and lets the full-screen ad above it.
    void keepOnTop();
    bool isOnTop() const;

    StoreContext context_;
    std::function<bool()> reset_;
    std::shared_ptr<Clip> clip_;
    Clip& question_ = clip_->clip("dialog");
    Clip& restartNotice_ = clip_->clip("restart_dialog");
    bool isPressed_ = false;
    int siblingCount_ = 0;
    std::vector<Handle> listeners_;
    Handle frameWatch_;
};

} // namespace lumo
