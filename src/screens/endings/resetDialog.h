#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// Asks whether a character's story shall start over.
class resetDialog : public HomePopUp {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void reset_data(CharNo c) = 0;
    };

    resetDialog(const GameContext& game, Owner& owner);

    void _open(CharNo c);

private:
    /// Closes on a tap of either button; false while a fade runs.
    bool _close();

    const GameContext& game_;
    Container& text_matome = clip("_dialog/text_matome");
    Node& yes_btn = child("_dialog/yes_btn");
    Node& no_btn = child("_dialog/no_btn");
    const double text_default_Y = text_matome.y();
    const double button_default_Y = yes_btn.y();
    CharNo tgNo_ = 0;
};

} // namespace lumo
