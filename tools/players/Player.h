#pragma once

#include "drive/Harness.h"
#include "frame/Characters.h"
#include "frame/save/Conversation.h"

namespace lumo {

class Tables;

/// Whether a tap at the node's centre would really reach it, or something inside it.
bool isWithinReach(const Node& node);

/// Plays the game as a person does: by what is on the screen, with a finger. It reads the save and the
/// stories to know where it stands, and never writes to them. When it is stuck it throws std::runtime_error.
class Player {
public:
    explicit Player(Harness& game)
        : game_(game)
    {
    }

    /// Taps through whatever is up, from the first run to an ending and its dialogs, until the talk list lies
    /// free.
    void goHome();
    /// From the talk list, opens a character's talk.
    void openTalk(CharNo c);
    /// In an open talk: waits for the message, if it has not come, and gives that reply.
    void answer(CharNo c, int reply);
    /// In an open talk: starts the story over, which leads back to the talk list.
    void startOver();
    /// From the talk list, visits a tab and comes back; 1 is the friend list.
    void visitTab(int button);
    /// From the talk list, watches the after story of a character whose heart is whole.
    void watchAfterStory(CharNo c);

    Conversation conversation(CharNo c) const;
    const Tables& tables() const;

    /// Typed in when the first run asks.
    std::string name = "가나다라마";
    /// Raised whenever the player stops to read the screen, with what is about to be done.
    Signal<std::string_view> looks;

private:
    /// The first shown match that a tap at its centre would really reach; null for none.
    Node* reachable(std::string_view pattern) const;
    bool tapIfReachable(std::string_view pattern);
    /// Takes one step through whatever covers the tabs and the talk; false when nothing can be tapped.
    bool dismissOverlay();
    /// Keeps tapping the pattern, and dismissing overlays, until the goal is met.
    void tapUntil(std::string_view pattern, const std::function<bool()>& isDone);
    void persist(
        std::string_view goal, const std::function<bool()>& isDone, const std::function<void()>& attempt);
    /// Drags a list a little toward a node of it that is out of reach.
    void dragToward(const Node& item);
    void typeName();
    void putPhoneAway(double seconds);

    Harness& game_;
};

} // namespace lumo
