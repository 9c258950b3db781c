#pragma once

#include "screens/endings/EndingIntro.h"
#include "screens/endings/EndingMovie.h"
#include "screens/endings/GameOverPop.h"
#include "screens/endings/kakeraDialog.h"
#include "screens/endings/resetDialog.h"

namespace lumo {

class GameScene;

/// Hands an ending from its intro to the player, the result card and the dialogs that follow.
class EndingFlow : EndingIntro::Owner,
                   EndingMovie::Owner,
                   GameOverPop::Owner,
                   kakeraDialog::Owner,
                   resetDialog::Owner {
public:
    enum class Viewing { inStory, replay };

    explicit EndingFlow(GameScene& scene)
        : scene_(scene)
    {
    }

    /// Ends the character's story with the ending that it has earned.
    void setGameOver2(CharNo c);
    /// Starts the intro or the fade that leads to the ending.
    void setEnding(CharNo c, Ending ending, Viewing viewing);
    /// Asks, on top of everything, whether the character's story shall start over.
    void reset_check(CharNo c) override;

    /// Whether the ending player exists.
    bool isPlaying() const { return movie != nullptr; }
    bool isResultCardActive() const { return gameOver_pop && gameOver_pop->_isActive(); }
    void loopPlayer() { movie->_loop(); }
    void loopResultCard();
    /// The home scene is being left.
    void _remove();

private:
    struct Showing {
        CharNo c = 0;
        Ending ending = Ending::none;
        Viewing viewing = Viewing::inStory;
        /// Reached in the story for the first time (hazimete), so it earns a fragment.
        bool hazimete_ending = false;
    };

    void toEnding() override;
    void openGameOverPop(CharNo c, Ending ending) override;
    void movieEnd() override;
    void closeGameOverPop() override;
    void reset_data(CharNo c) override;

    void openKakera(CharNo c);
    EndingIntro& raisedIntro();
    /// The screen, built on its first use with this as its owner, on top of the scene.
    template <typename Screen>
    Screen& onTop(Screen*& slot);

    GameScene& scene_;
    Showing showing_;
    badIn* bad_in = nullptr;
    nomalIn* nomal_in = nullptr;
    kuroFade* fade_mc_b = nullptr;
    siroFade* fade_mc = nullptr;
    EndingMovie* movie = nullptr;
    GameOverPop* gameOver_pop = nullptr;
    kakeraDialog* kakera_dialog = nullptr;
    resetDialog* reset_dialog = nullptr;
};

} // namespace lumo
