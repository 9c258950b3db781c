/*
 * Routes typing to one focused field, held weakly, and blinks its caret with a repeating timer.
 * Typing is dropped while that field is hidden, though it keeps the focus.
 */
#include "platform/Keyboard.h"

#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double blinkMs = 530;

} // namespace

void Keyboard::focus(TextField* field)
{
    const auto former = field_.lock();
    // A destroyed field looks like no field, but its timer still runs. Without this flag,
    // focus(nullptr) would return early and leave the timer blinking for nothing.
    const bool hasLostField = !former && blink_.isActive();
    if (former.get() == field && !hasLostField)
        return;
    if (former) {
        former->commitComposition();
        former->setCaretShown(false);
    }
    field_.reset();
    blink_.cancel();
    if (field) {
        field_ = std::static_pointer_cast<TextField>(field->shared_from_this());
        field->setCaretShown(true);
        blink_ = timers_.every(blinkMs, [this, shown = true]() mutable {
            shown = !shown;
            // The field died while focused: this cancels the timer and tells the host.
            if (field_.expired())
                focus(nullptr);
            else if (TextField* current = focused())
                current->setCaretShown(shown);
        });
    }
    focusChanged.emit();
}

TextField* Keyboard::focused() const
{
    const auto field = field_.lock();
    return field && field->isShown() ? field.get() : nullptr;
}

void Keyboard::type(std::string_view text) const
{
    if (TextField* field = focused())
        field->type(text);
}

void Keyboard::compose(std::string_view unfinished) const
{
    if (TextField* field = focused())
        field->compose(unfinished);
}

void Keyboard::backspace() const
{
    if (TextField* field = focused())
        field->backspace();
}

} // namespace lumo
