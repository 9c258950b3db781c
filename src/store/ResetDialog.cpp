/*
 * Leads the player through a two-step reset: the first click turns the notice into a confirmation,
 * the second calls reset_ and swaps the question for the restart notice.
 */
#include "store/ResetDialog.h"

namespace lumo {
namespace {

constexpr int noticeFrame = 1;
constexpr int confirmationFrame = 2;
constexpr int restartFrame = 1;
constexpr int cannotSaveFrame = 2;

} // namespace

ResetDialog::ResetDialog(StoreContext context, std::function<bool()> reset)
    : reset_(std::move(reset))
    , alert_(std::move(context), {"backdrop", "dialog"})
{
    restartNotice_.gotoAndStop(restartFrame);
    question_.gotoAndStop(noticeFrame);
    alert_.onClick(question_.child("init_btn"), [this] { onClick(); });
}

void ResetDialog::onClick()
{
    if (question_.currentFrame() == noticeFrame) {
        question_.gotoAndStop(confirmationFrame);
        return;
    }
    // The notice's frame is switched before it is shown. The listeners then go, so reset_ is not
    // called again.
    if (!reset_())
        restartNotice_.gotoAndStop(cannotSaveFrame);
    restartNotice_.show();
    question_.hide();
    alert_.stopListening();
}

} // namespace lumo
