#pragma once

#include "edition_server/EditionServer.h"
#include "players/Player.h"

namespace lumo {

/// Does whatever a seed tells it to: taps, drags, typing, suspends, long absences and restarts, against a
/// server that comes and goes.
class RandomPlayer {
public:
    /// Points the game's edition at its own server; start the game after this.
    RandomPlayer(Harness& game, std::uint64_t seed);

    /// Plays for at least so many frames, and leaves the app running in the foreground.
    void play(std::uint64_t frames);

private:
    void act();
    void tapControl();
    void drag();
    void type();
    void leaveFor(double seconds);
    void toggleServer();
    int below(std::size_t limit) { return static_cast<int>(random_.next() * static_cast<double>(limit)); }
    Point anywhere();

    Harness& game_;
    Random random_;
    std::optional<EditionServer> server_;
    int port_;
};

} // namespace lumo
