/*
 * Runs the title as a clip whose frames after the first each hold a clip of their own: three
 * stories, then the logo. A script on each story's end frame moves on to the next story, and a tap
 * breaks out of that ring to the logo. The logo's end frame starts a counter that _loop advances,
 * so _loop must be called on every frame. When the count is up the owner is asked to close, and
 * _loop later reports the end of the fade that _close began.
 */
#include "screens/first_run/TitlePop.h"

namespace lumo {
namespace {

constexpr Point corner{-100, -100};
constexpr int restingFrame = 1;
constexpr int logoFrame = 5;
constexpr int logoEnd = 92;
constexpr int secondsAfterLogo = 2;

/// A story clip: the title's frame that holds it, its own last frame, and the title's frame that follows.
struct Story {
    int frame;
    int end;
    int next;
};
constexpr auto stories = std::to_array<Story>({{2, 185, 3}, {3, 187, 4}, {4, 185, 2}});
/// A story clip's first frame is only for resting on.
constexpr int storyStart = 2;

} // namespace

TitlePop::TitlePop(const GameContext& game, Owner& owner)
    : Clip(game.stage, "TitlePop")
    , game_(game)
    , owner_(owner)
{
    for (const Story& story : stories)
        movie(story.frame).setFrameScript(story.end, [this, next = story.next] { _nextFrame(next); });
    movie(logoFrame).setFrameScript(logoEnd, [this] { taikiStart(); });
    game.myClickManager.addQuietListener(*this, [this] { _skip(); });
}

void TitlePop::_open()
{
    fade_.open();
    setAlpha(1);
    moveTo(corner);
    gotoAndStop(restingFrame);
    taikiCnt_.reset();
}

void TitlePop::_loop()
{
    if (!_isActive())
        return;
    if (fade_.step() == StepFade::Outcome::justGone) {
        park(*this, farParkingX);
        owner_.call_closedTitlePop();
    }
    // The counter goes on rising after the match, so the equality test lets the owner be asked
    // just once. At 30 frames a second that is on the 60th pass.
    if (taikiCnt_ && ++*taikiCnt_ == game_.app.fps * secondsAfterLogo)
        owner_.closeTitlePop();
}

void TitlePop::_play(Play how)
{
    if (how == Play::fromStart)
        _nextFrame(stories.front().frame);
    else if (showsStory())
        movie(currentFrame()).play();
}

void TitlePop::_stop()
{
    if (currentFrame() != restingFrame)
        movie(currentFrame()).stop();
}

void TitlePop::_remove()
{
    game_.myClickManager.removeEventListener(*this);
    _stop();
}

Clip& TitlePop::movie(int frame) const
{
    return clip("movie" + std::to_string(frame));
}

bool TitlePop::showsStory() const
{
    return currentFrame() != restingFrame && currentFrame() != logoFrame;
}

void TitlePop::_nextFrame(int frame)
{
    // This has to come before the title changes frame, because currentFrame() is what tells which
    // story is being left.
    if (showsStory())
        movie(currentFrame()).gotoAndStop(storyStart);
    gotoAndStop(frame);
    movie(frame).gotoAndPlay(frame == logoFrame ? 1 : storyStart);
}

void TitlePop::_skip()
{
    // A tap on the resting picture does nothing, and a second tap cannot start the logo over.
    if (!showsStory())
        return;
    game_.soundMaster.playSE("kido");
    _nextFrame(logoFrame);
}

} // namespace lumo
