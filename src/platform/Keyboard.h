#pragma once

#include "platform/core/Timers.h"

#include <string_view>

namespace lumo {

class Node;
class TextField;

/// Knows which editable field takes the host's typing, and blinks its caret.
class Keyboard {
public:
    explicit Keyboard(Timers& timers)
        : timers_(timers)
    {
    }

    /// Null for none. The field that loses the focus keeps the syllable that was being composed.
    void focus(TextField* field);
    /// Null when no field has the focus, or the one that has it is not shown.
    TextField* focused() const;

    void type(std::string_view text) const;
    void compose(std::string_view unfinished) const;
    void backspace() const;

    /// For the host, which must then drop its input method's composition.
    Signal<> focusChanged;

private:
    Timers& timers_;
    std::weak_ptr<TextField> field_;
    Handle blink_;
};

} // namespace lumo
