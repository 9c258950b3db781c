/*
 * Puts up the dialog for a failed save, with the cause choosing the frame it stands on.
 */
#include "store/SaveFailureNotice.h"

namespace lumo {
namespace {

constexpr int writingFrame = 1;
constexpr int breakdownFrame = 2;

} // namespace

SaveFailureNotice::SaveFailureNotice(StoreContext context, Cause cause)
    : alert_(
        std::in_place, std::move(context), std::initializer_list<std::string_view>{"dim", "unsaved_dialog"})
{
    tell(cause);
    // Closing empties alert_, so isOpen() turns false and a later tell() does nothing.
    alert_->onClick(alert_->part("unsaved_dialog").child("close_btn"), [this] { alert_.reset(); });
}

void SaveFailureNotice::tell(Cause cause)
{
    if (alert_)
        alert_->part("unsaved_dialog").gotoAndStop(cause == Cause::writing ? writingFrame : breakdownFrame);
}

} // namespace lumo
