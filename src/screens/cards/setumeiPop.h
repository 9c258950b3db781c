#pragma once

#include "frame/Context.h"
#include "frame/HomePopUp.h"
#include "screens/cards/HelpPage.h"

namespace lumo {

/// The explanation (setumei) card: one help page and a button to close it.
class setumeiPop : public HomePopUp {
public:
    explicit setumeiPop(const Context& context)
        : HomePopUp(context.stage, "setumeiPop")
        , context_(context)
    {
        context.myClickManager.addEventListener(child("back_btn"), [this] { _back(); });
    }

    void _start(HelpPage page)
    {
        clip("setumei").gotoAndStop(static_cast<int>(page));
        fadeIn(slowFadeSeconds);
    }

private:
    void _back()
    {
        fadeOut();
        context_.soundMaster.playSE("click");
    }

    const Context& context_;
};

} // namespace lumo
