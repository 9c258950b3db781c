#pragma once

#include "platform/display/Clip.h"
#include "store/StoreContext.h"

namespace lumo {

/// The store's alert clip, MFO_ALERT_DIALOG, showing some of its parts. It is on the display for as long as it
/// lives, above everything but the full-screen ad.
class AlertClip {
public:
    /// Of the clip's named parts, only `shown` are shown.
    AlertClip(StoreContext context, std::initializer_list<std::string_view> shown);
    AlertClip(const AlertClip&) = delete;
    AlertClip& operator=(const AlertClip&) = delete;
    ~AlertClip();

    Clip& part(std::string_view name) const { return clip_->clip(name); }

    /// The store lies outside the game's tap layer, so it tells a click on the button from the raw pointer.
    void onClick(Node& button, std::function<void()> handler);
    void stopListening() { listeners_.clear(); }

private:
    /// Comes back to the front when the app puts something over it, and lets the full-screen ad above it.
    void keepOnTop();
    bool isOnTop() const;

    StoreContext context_;
    std::shared_ptr<Clip> clip_;
    bool isPressed_ = false;
    int siblingCount_ = 0;
    std::vector<Handle> listeners_;
    Handle frameWatch_;
};

} // namespace lumo
