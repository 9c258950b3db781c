#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The title: three story clips in a loop until the player taps, then the logo, a wait and a fade-out.
/// It rests on a still picture until it is told to play.
class TitlePop : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// The wait after the logo is over.
        virtual void closeTitlePop() = 0;
        /// The title has faded out.
        virtual void call_closedTitlePop() = 0;
    };
    enum class Play { fromStart, onward };

    TitlePop(const GameContext& game, Owner& owner);

    void _open();
    void _loop();
    bool _isActive() const { return fade_.isActive(); }
    /// Starts the story loop, or lets the present story clip go on.
    void _play(Play how);
    /// Holds the present clip where it is.
    void _stop();
    void _close() { fade_.close(); }
    /// Stops it for good.
    void _remove();

private:
    /// The clip that stands on one of the frames after the first.
    Clip& movie(int frame) const;
    bool showsStory() const;
    void _nextFrame(int frame);
    void _skip();
    /// Begins the wait (taiki) after the logo.
    void taikiStart() { taikiCnt_ = 0; }

    const GameContext& game_;
    Owner& owner_;
    StepFade fade_{*this};
    /// Frames waited since the logo ended.
    std::optional<int> taikiCnt_;
};

} // namespace lumo
