#pragma once

#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {

/// In the short stories, character 1's second bad ending has a plain page and a picture page.
struct EndingTest : testing::Test, Game {
    using Viewing = EndingFlow::Viewing;

    explicit EndingTest(const Game::Setup& setup = shortStories())
        : Game(setup)
    {
        startAtHome();
    }

    /// Gives character 1 these replies, leaving the talk screen out of it.
    void answer(std::initializer_list<int> replies)
    {
        for (const int reply : replies) {
            home().rules.engine.notify_readed(1);
            home().rules.engine.recordAnswer(1, reply);
        }
    }

    void loseTheStory()
    {
        answer({1, 1, 3});
        home().endings.setGameOver2(1);
    }

    void replay(Ending ending, CharNo c = 1)
    {
        home().endings.setEnding(c, ending, Viewing::replay);
        waitFor("EndingMovie");
    }
};

} // namespace lumo
