#pragma once

#include "platform/display/Clip.h"
#include "story/GameContext.h"

namespace lumo {

/// The confirmation (kakunin) before an ending is replayed. Its owner flies it in and fades it out.
class Kakunin_pop : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void onKakuninOk(CharNo c, Ending ending) = 0;
        virtual void onKakuninCancel() = 0;
    };

    Kakunin_pop(const GameContext& game, Owner& owner);

    /// Fills it for an ending and shows the picture alone.
    void _open(CharNo c, Ending ending);
    /// The fly-in is over: the buttons appear.
    void onKakuninTwFin();

    /// The panel around the picture.
    Clip& _haikei = clip("_haikei");

private:
    const GameContext& game_;
    Node& yes_btn = child("yes_btn");
    Node& no_btn = child("no_btn");
    CharNo charaNo_ = 0;
    Ending endNo_ = Ending::none;
};

} // namespace lumo
