#pragma once

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/display/Clip.h"

// What the pop-ups and tabs share: parking, the two kinds of fade, and flying out of what was tapped.
namespace lumo {

/// Where closed screens wait, far off the display.
inline constexpr double parkingX = 3000;
inline constexpr double farParkingX = 5000;

/// Hides a node and moves it off the display.
void park(Node& node, double x = parkingX);
/// Shows it again at its place.
void unpark(Node& node, Point position = {});
/// Puts a node directly under the topmost of its siblings, or leaves it alone at the bottom when it has none.
void placeBelowTop(Node& node);

/// A pop-up that fades over a set time.
class HomePopUp : public Clip {
public:
    static constexpr double quickFadeSeconds = 0.2;
    static constexpr double slowFadeSeconds = 0.5;

    using Clip::Clip;

protected:
    /// Shows it at the stage's corner and fades it in from nothing; a running fade is abandoned.
    void fadeIn(double seconds, std::function<void()> onShown = {});
    /// Fades it out from full opacity and parks it; a running fade is abandoned.
    void fadeOut(std::function<void()> onParked = {});
    bool isFading() const { return fade_.isPlaying(); }
    void stopFade() { fade_.stop(); }

private:
    Tween fade_{stage()};
};

/// A fade of so much alpha a frame, driven from its owner's loop.
class StepFade {
public:
    enum class State { idle, fadingIn, shown, fadingOut };
    enum class Outcome { nothing, justShown, justGone };

    /// A fade-out is over once alpha is down to `goneAt`.
    explicit StepFade(Node& node, double step = 0.1, double goneAt = 0.1)
        : node_(node)
        , step_(step)
        , goneAt_(goneAt)
    {
    }

    /// Shows the node at the stage's corner with alpha 0.
    void open();
    void close() { state_ = State::fadingOut; }
    /// One frame. The owner parks or removes the node when it is just gone.
    Outcome step();

    State state() const { return state_; }
    bool isActive() const { return state_ != State::idle; }

private:
    Node& node_;
    double step_;
    double goneAt_;
    State state_ = State::idle;
};

/// The scale from which a pop-up grows as it flies out.
inline constexpr double flyOutScale = 0.3;

/// A straight flight at a thousand points a second.
Motion flight(Node& node, Point from, Point to);
/// Shows a node and grows it to its full size while it fades in.
Motion growIn(Node& node, double seconds);
/// A flight during which the node grows in.
Motion flyOut(Node& node, Point from, Point to);
/// Shows a node and fades it in from nothing.
Motion appear(Node& node, double seconds);
/// Fades a node out from full opacity and hides it.
Motion vanish(Node& node, double seconds = HomePopUp::quickFadeSeconds);

} // namespace lumo
