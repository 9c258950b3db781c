#pragma once

#include "platform/display/Clip.h"
#include "store/StoreContext.h"

namespace lumo {

/// Tells the player that the save cannot be used, asks twice whether to erase it, then asks for a restart.
/// It is on the display for as long as it lives.
class ResetDialog {
public:
    ResetDialog(StoreContext context, std::function<void()> reset);
    ResetDialog(const ResetDialog&) = delete;
    ResetDialog& operator=(const ResetDialog&) = delete;
    ~ResetDialog();

private:
    void listenForClicks(Node& button);
    void onClick();
    /// Comes to the front together with the full-screen ad, when one appears.
    void watchSiblings();

    StoreContext context_;
    std::function<void()> reset_;
    std::shared_ptr<Clip> clip_;
    Clip& question_ = clip_->clip("dialog");
    Node& restartNotice_ = clip_->child("restart_dialog");
    bool isPressed_ = false;
    int siblingCount_ = 0;
    std::vector<Handle> listeners_;
};

} // namespace lumo
