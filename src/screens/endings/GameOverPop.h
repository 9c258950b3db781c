#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The result card that follows every viewing of an ending. Its buttons answer once it has built itself up.
class GameOverPop : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void closeGameOverPop() = 0;
    };

    GameOverPop(const GameContext& game, Owner& owner);

    void _open(CharNo c, Ending ending);
    void _loop();
    /// Ignored until the card has built itself up.
    void _close();
    /// True from its opening until it has faded out.
    bool _isActive() const { return fade_.isActive(); }

    /// Shares the result as text with a chat app. No button offers this.
    void shareToChat() const;

private:
    void followBuildUp();
    bool isBuiltUp() const;
    std::string shareText() const;
    void _start_adRectan();
    void _stop_adFeed();

    const GameContext& game_;
    Clip& end = clip("end");
    /// The group (matome) of the review and share buttons and the ad's frame (waku).
    Clip& waku_matome = clip("end/waku_matome");
    Clip& back_btn = clip("back_btn");
    StepFade fade_{*this};

    CharNo charNo_ = 0;
    Ending pattern_ = Ending::none;
    /// The ad has been started and the back button armed in this opening.
    bool adSet_ = false;
    /// Whether ads are on.
    bool sinsaCheck_ = false;
};

} // namespace lumo
