#pragma once

#include "platform/Tween.h"
#include "platform/display/Clip.h"
#include "screens/endings/EndingPages.h"
#include "screens/endings/Typewriter.h"
#include "story/GameContext.h"

namespace lumo {

/// The ending player: types one ending's pages over its picture, to its music. Each viewing has a new one.
class EndingMovie : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        /// The black cover has begun to close.
        virtual void openGameOverPop(CharNo c, Ending ending) = 0;
        /// It has closed.
        virtual void movieEnd() = 0;
    };

    enum class Skip { withheld, offered };

    EndingMovie(const GameContext& game, Owner& owner);

    void _play(CharNo c, Ending ending, Skip skip);
    /// One frame of typing.
    void _loop();

    /// Two transitions that no shipped ending uses: turning a typed page behind the black cover, and fading
    /// the picture away.
    void turnPageUnderCover();
    void fadeOutPicture();

private:
    enum class Phase { opening, typing, awaitingTap, turning, finishing };

    /// Lays the next page out and starts to type it.
    void _next();
    void placeText(const EndingPage& page);
    void turnPage();
    void toggleSpeed();
    void finish();
    void enter(Phase phase);
    double pageFadeSeconds() const;

    const GameContext& game_;
    Owner& owner_;
    TextField& end_txt = textField("end_txt");
    Container& _illustContainer = clip("_illustContainer");
    /// The background (haikei).
    Container& haikei_mc = clip("haikei_mc");
    Node& blackMC = child("blackMC");
    /// The double-speed (baisoku) switch.
    Clip& baisoku_btn = clip("baisoku_btn");
    Node& skip_btn = child("skip_btn");
    Clip& next_mark = clip("next_mark");

    CharNo charNo_ = 0;
    Ending pattern_ = Ending::none;
    std::vector<EndingPage> pages_;
    std::size_t nextPage_ = 0;
    Typewriter typewriter_;
    Phase phase_ = Phase::opening;
    /// The speed factor, 1 or 2.
    int bairitu_ = 1;
    Tween coverFade_{stage()};
    Tween textFade_{stage()};
    Tween pictureFade_{stage()};
};

} // namespace lumo
