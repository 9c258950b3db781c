#pragma once

#include "platform/display/Clip.h"
#include "story/talk/WaitMeter.h"
#include "story/talk/saisokuHeart.h"

namespace lumo {

/// The hurry button, and the pool of hearts that it sends to the wait meter.
class HurryHearts {
public:
    /// `onLanding` is called for each heart that reaches the partner's phone.
    HurryHearts(const Context& context, Clip& screen, WaitMeter& meter, std::function<void()> onLanding);

    void allow() { modasenai = false; }
    void refuse() { modasenai = true; }
    void _loop();
    /// The hearts in flight vanish without landing.
    void stopAll();
    /// Takes (sakuzyo) a heart out of the pool and off the screen.
    void sakuzyoSaisoku(saisokuHeart& heart);

private:
    void _saisoku();
    /// A new heart while the pool has room, then an idle one; null when all are flying.
    saisokuHeart* spareHeart();

    const Context& context_;
    Clip& screen_;
    WaitMeter& meter_;
    std::function<void()> onLanding_;
    Clip& saisoku_btn = screen_.clip("_menu/_under/_saisokuMenu/saisoku_btn");
    std::vector<saisokuHeart*> saisokuArray;
    /// No more hearts may be sent.
    bool modasenai = false;
};

} // namespace lumo
