#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The notice that comes before the system asks whether the game may send notifications.
class TutoPop2 : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void closeTutoPop2() = 0;
        virtual void onPushNoticeGone() = 0;
    };

    TutoPop2(const GameContext& game, Owner& owner);

    void _open();
    void _loop();
    void _close();

private:
    const GameContext& game_;
    Owner& owner_;
    StepFade fade_{*this};
};

} // namespace lumo
