/*
 * Puts the alert clip on the root and checks its depth on each frame, raising it again when
 * siblings have changed or something covers it. Clicks are pieced together from press, leave and
 * release through isPressed_.
 */
#include "store/AlertClip.h"

#include "platform/Stage.h"
#include "platform/core/Trace.h"

#include <algorithm>

namespace lumo {

AlertClip::AlertClip(StoreContext context, std::initializer_list<std::string_view> shown)
    : context_(std::move(context))
    , clip_(std::make_shared<Clip>(context_.root.stage(), "MFO_ALERT_DIALOG"))
{
    for (const auto& child : clip_->children()) {
        // Parts without a name are left as they are.
        if (!child->name().empty())
            child->setVisible(std::ranges::find(shown, child->name()) != shown.end());
    }
    context_.root.addChild(clip_);
    keepOnTop();
    frameWatch_ = clip_->stage().enterFrame.connect([this] { keepOnTop(); });
}

AlertClip::~AlertClip()
{
    clip_->removeFromParent();
}

void AlertClip::onClick(Node& button, std::function<void()> handler)
{
    listeners_.push_back(button.on(pointer::press, [this](const PointerEvent&) { isPressed_ = true; }));
    listeners_.push_back(button.on(pointer::leave, [this](const PointerEvent&) { isPressed_ = false; }));
    listeners_.push_back(button.on(pointer::release, [this, handler = std::move(handler)](const PointerEvent&) {
        // Leaving the button after the press clears the flag, so a release then does nothing. The
        // flag is reset before the handler runs.
        if (std::exchange(isPressed_, false))
            handler();
    }));
}

void AlertClip::keepOnTop()
{
    const Container& root = context_.root;
    // The count starts at 0, so the first call, made after the clip was added, goes on to raise
    // it.
    const bool isCountChanged = std::exchange(siblingCount_, root.childCount()) != root.childCount();
    if (!isCountChanged && isOnTop())
        return;
    Node* ad = nullptr;
    for (const auto& child : root.children()) {
        trace(child->path());
        if (context_.isFullScreenAd && context_.isFullScreenAd(*child))
            ad = child.get();
    }
    // The ad is raised second, which leaves it directly above the clip.
    clip_->raise();
    if (ad)
        ad->raise();
}

bool AlertClip::isOnTop() const
{
    const auto& children = context_.root.children();
    const auto count = children.size();
    if (count == 0 || children.back() == clip_)
        return true;
    return count >= 2 && children[count - 2] == clip_ && context_.isFullScreenAd
        && context_.isFullScreenAd(*children.back());
}

} // namespace lumo
