#include "store/SaveFailureNotice.h"

namespace lumo {

SaveFailureNotice::SaveFailureNotice(StoreContext context)
    : alert_(
        std::in_place, std::move(context), std::initializer_list<std::string_view>{"dim", "unsaved_dialog"})
{
    alert_->onClick(alert_->part("unsaved_dialog").child("close_btn"), [this] { alert_.reset(); });
}

} // namespace lumo
