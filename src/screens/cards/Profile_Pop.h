#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// A character's profile card; any tap closes it.
class Profile_Pop : public HomePopUp {
public:
    explicit Profile_Pop(const GameContext& game);

    void _reload(CharNo c);
    void _start()
    {
        fadeIn(quickFadeSeconds);
        stage().foresee(*this);
    }

private:
    void _close();

    const GameContext& game_;
    Clip& profileBox = clip("profileBox");
};

} // namespace lumo
