#include "store/ResetDialog.h"

#include "platform/Stage.h"
#include "platform/core/Trace.h"

namespace lumo {
namespace {

constexpr int noticeFrame = 1;
constexpr int confirmationFrame = 2;

} // namespace

ResetDialog::ResetDialog(StoreContext context, std::function<void()> reset)
    : context_(std::move(context))
    , reset_(std::move(reset))
    , clip_(std::make_shared<Clip>(context_.root.stage(), "MFO_ALERT_DIALOG"))
{
    restartNotice_.hide();
    question_.gotoAndStop(noticeFrame);
    listenForClicks(question_.child("init_btn"));
    listeners_.push_back(clip_->stage().enterFrame.connect([this] { watchSiblings(); }));
    context_.root.addChildAt(clip_, 0);
}

ResetDialog::~ResetDialog()
{
    clip_->removeFromParent();
}

/// The store lies below the game's tap layer, so it tells a click from the raw pointer.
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
    reset_();
    restartNotice_.show();
    question_.hide();
    listeners_.clear();
}

void ResetDialog::watchSiblings()
{
    const Container& root = context_.root;
    if (std::exchange(siblingCount_, root.childCount()) == root.childCount())
        return;
    Node* ad = nullptr;
    for (const auto& child : root.children()) {
        trace(child->path());
        if (context_.isFullScreenAd && context_.isFullScreenAd(*child))
            ad = child.get();
    }
    if (ad) {
        clip_->raise();
        ad->raise();
    }
}

} // namespace lumo
