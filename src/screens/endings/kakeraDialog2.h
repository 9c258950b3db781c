#pragma once

#include "platform/Tween.h"
#include "screens/endings/FragmentHeart.h"

namespace lumo {

/// The gate to a character's after story: it shows the fragments owned, and opens with all five. Its owner
/// flies it in and fades it out.
class kakeraDialog2 : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void kakera_vanish() = 0;
        /// Plays the character's after story.
        virtual void ending_set(CharNo c) = 0;
    };

    kakeraDialog2(const GameContext& game, Owner& owner);

    /// Fills it for a character and shows the heart alone.
    void _open(CharNo c);
    /// The heart's flight from where a node stands, after which the panel fades in.
    Motion flyInMotion(const Node& from, Point to);
    /// The fly-in is over: the buttons appear, and yes is accepted.
    void onKakeraStartTweenFin();

    /// For an owner that does not move it, which the friend list does: a fly-in of its own after `_open`, and
    /// the end of a closing, which parks it.
    void flyIn(const Node& from);
    void finishClosing();

    FragmentHeart& kakera_heart;

private:
    void onYes();
    void _close();
    void setButtonAlpha(double alpha);

    const GameContext& game_;
    Owner& owner_;
    /// The panel around the heart.
    Clip& _haikei = clip("_haikei");
    Clip& yes_btn = _haikei.clip("yes_btn");
    Node& no_btn = _haikei.child("no_btn");
    CharNo tgNo_ = 0;
    /// Whether it has landed and has not been answered.
    bool adFlg_ = false;
    Tween ownFlight_{stage()};
};

} // namespace lumo
