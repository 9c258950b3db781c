#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// Shows the fragment (kakera) that a first viewing has earned joining the character's heart.
class kakeraDialog : public HomePopUp {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        /// The dialog has been acknowledged and has faded out.
        virtual void reset_check(CharNo c) = 0;
    };

    kakeraDialog(const GameContext& game, Owner& owner);

    /// Fades in with the animation standing still, since the result card lies over it.
    void _open(CharNo c);
    void playAnimation();

private:
    void showFragments(int count);
    void _close();

    const GameContext& game_;
    Owner& owner_;
    /// The animation, and in it the groups of the heart and of the texts.
    Clip& haikei = clip("_dialog/haikei");
    Clip& heart_matome = haikei.clip("heart_matome");
    Clip& text_matome = haikei.clip("text_matome");
    CharNo tgNo_ = 0;
};

} // namespace lumo
