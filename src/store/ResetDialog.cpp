#include "store/ResetDialog.h"

#include "platform/Stage.h"
#include "platform/core/Trace.h"

namespace lumo {
namespace {

constexpr int noticeFrame = 1;
constexpr int confirmationFrame = 2;
constexpr int restartFrame = 1;
constexpr int cannotSaveFrame = 2;

} // namespace

ResetDialog::ResetDialog(StoreContext context, std::function<bool()> reset)
    : context_(std::move(context))
    , reset_(std::move(reset))
    , clip_(std::make_shared<Clip>(context_.root.stage(), "MFO_ALERT_DIALOG"))
{
    restartNotice_.gotoAndStop(restartFrame);
    restartNotice_.hide();
    question_.gotoAndStop(noticeFrame);
    listenForClicks(question_.child("init_btn"));
    context_.root.addChild(clip_);
    keepOnTop();
    frameWatch_ = clip_->stage().enterFrame.connect([this] { keepOnTop(); });
}

ResetDialog::~ResetDialog()
{
    clip_->removeFromParent();
}

/// The store lies outside the game's tap layer, so it tells a click from the raw pointer.
void ResetDialog::listenForClicks(Node& button)
{
    listeners_.push_back(button.on(pointer::press, [this](const PointerEvent&) { isPressed_ = true; }));
    listeners_.push_back(button.on(pointer::leave, [this](const PointerEvent&) { isPressed_ = false; }));
    listeners_.push_back(button.on(pointer::release, [this](const PointerEvent&) {
        if (std::exchange(isPressed_, false))
            onClick();
    }));
}

void ResetDialog::onClick()
{
    if (question_.currentFrame() == noticeFrame) {
        question_.gotoAndStop(confirmationFrame);
        return;
    }
    if (!reset_())
        restartNotice_.gotoAndStop(cannotSaveFrame);
    restartNotice_.show();
    question_.hide();
    listeners_.clear();
}

void ResetDialog::keepOnTop()
{
    const Container& root = context_.root;
    const bool isCountChanged = std::exchange(siblingCount_, root.childCount()) != root.childCount();
    if (!isCountChanged && isOnTop())
        return;
    Node* ad = nullptr;
    for (const auto& child : root.children()) {
        trace(child->path());
        if (context_.isFullScreenAd && context_.isFullScreenAd(*child))
            ad = child.get();
    }
    clip_->raise();
    if (ad)
        ad->raise();
}

bool ResetDialog::isOnTop() const
{
    const auto& children = context_.root.children();
    const auto count = children.size();
    if (count == 0 || children.back() == clip_)
        return true;
    return count >= 2 && children[count - 2] == clip_ && context_.isFullScreenAd
        && context_.isFullScreenAd(*children.back());
}

} // namespace lumo
