#pragma once

#include "frame/Context.h"
#include "platform/display/Clip.h"

namespace lumo {

/// A short clip that plays over everything, takes every tap, and then hands over to the ending player.
class EndingIntro : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void toEnding() = 0;
    };

    /// Plays it from the beginning, even when it is running.
    void _play();

protected:
    /// By `broughtInFrame` all that it brings in over its first moments has come.
    EndingIntro(const Context& game, Owner& owner, std::string_view symbol, Point place, int handOverFrame,
        int broughtInFrame);

    void playOnFrames(const char* sound, std::initializer_list<int> frames);

private:
    SoundMaster& soundMaster_;
    Point place_;
    int broughtInFrame_;
};

/// Before a bad ending of the story: a glass heart cracks (hibi) and shatters.
class badIn : public EndingIntro {
public:
    badIn(const Context& game, Owner& owner);
};

/// Before the story's other endings: a heart beats faster and faster.
class nomalIn : public EndingIntro {
public:
    nomalIn(const Context& game, Owner& owner);
};

/// Before the replay of a bad ending: a fade to black (kuro).
class kuroFade : public EndingIntro {
public:
    kuroFade(const Context& game, Owner& owner);
};

/// Before any other replay: a fade to white (siro).
class siroFade : public EndingIntro {
public:
    siroFade(const Context& game, Owner& owner);
};

} // namespace lumo
