#pragma once

#include "drive/Harness.h"
#include "frame/Characters.h"

namespace lumo {

class GameScene;
class SaveGame;

/// The short stories of tests/fixtures: character 1 has five talks and character 2 three; 2 unlocks after
/// two answers to 1. Reply 1 is always the best and reply 2 ok; reply 3 is bad or fatal.
HeadlessHost::Setup shortStories(HeadlessHost::Setup setup = {});

/// The harness, with the steps that many tests share.
class Game : public Harness {
public:
    explicit Game(const Setup& setup = shortStories())
        : Harness(setup, Launch::later)
    {
    }

    /// Starts on a save whose first run is over and whose help pages have been seen, and goes on to the talk
    /// list.
    void startAtHome(CharNo firstPartner = 1, const SaveEdit& edit = {});
    /// Closes the app, starts it again, and goes on to the talk list.
    void restartAtHome(const SaveEdit& edit = {});
    /// From a start or a rebuild: waits for the loading cover to lift and closes the full-screen ad.
    void passCovers();
    /// The same, and then taps the title away.
    void passTitle();

    /// The first run by taps, from an empty save to the talk list.
    void playFirstRun(CharNo firstPartner = 1, std::string_view name = "여름");
    /// Its steps, each from the end of the one before: to the list of partners, to the name pop-up, and to
    /// the title.
    void passTutorial();
    void chooseFirstPartner(CharNo c);
    void giveName(std::string_view name);
    /// Replaces what the focused field holds.
    void retype(std::string_view text);

    /// The steps of an ending, by taps: through its pages to the result card, past the card, and past the
    /// fragment of a first viewing.
    void readToTheEnd();
    void closeTheCard();
    void takeTheFragment();

    /// Closes the interstitial, as a player does, if it is up. It comes after a minute without a touch, after
    /// every fourth change of tab or exit from a talk, and on a return from the background.
    void closeInterstitial();

    /// Throws when no home scene has started.
    GameScene& home();
    SaveGame& saveGame();
    /// Runs frames for so many seconds.
    void wait(double seconds);
    /// Runs frames until the node is shown, or is gone; throws when that does not happen in time.
    void waitFor(std::string_view pattern, int frameLimit = 1000);
    void waitUntilGone(std::string_view pattern, int frameLimit = 1000);
    /// The same, until the clip shows that frame.
    void waitForFrame(std::string_view pattern, int frame);
};

} // namespace lumo
