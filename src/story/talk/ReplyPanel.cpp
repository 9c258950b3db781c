/*
 * Slides the reply menu up and down, one step per `_loop`, and moves the log and the wait meter
 * along with it. `pose` derives all positions from `step_`, so a slide that is turned round goes
 * on from where it stands. Scrolling comes back through `_shift` once a slide has ended.
 */
#include "story/talk/ReplyPanel.h"

namespace lumo {
namespace {

/// The frames that a slide takes.
constexpr int SPEED_FLAME_MAX = 6;

} // namespace

ReplyPanel::ReplyPanel(const GameContext& game, Clip& menu, MessageLog& log, WaitMeter& meter,
    const std::function<void(int reply)>& onSelect)
    : game_(game)
    , log_(log)
    , meter_(meter)
    , _menu(menu)
    , choices_(game, _under, onSelect)
{
}

void ReplyPanel::open(CharNo c)
{
    fill(c);
    _under.show();
    logRise_ = log_.riseToClear(height_);
    inputOpenStat = State::opening;
    pose();
}

void ReplyPanel::close()
{
    if (!isUp())
        return;
    inputOpenStat = State::closing;
    pose();
}

void ReplyPanel::closeAtOnce()
{
    // The pose comes first: it stops the scroller through `setRise`, and the completion then
    // starts it again.
    step_ = 0;
    pose();
    onCloseMenuTweenComplete();
}

void ReplyPanel::_loop()
{
    // The end is handled one call after the last step, so an opening from rest takes six steps and
    // completes on the seventh call.
    if (state() == State::opening && step_ == SPEED_FLAME_MAX) {
        onOpenMenuTweenComplete();
    } else if (state() == State::closing && step_ == 0) {
        onCloseMenuTweenComplete();
    } else if (state() == State::opening || state() == State::closing) {
        step_ += state() == State::opening ? 1 : -1;
        pose();
    }
}

void ReplyPanel::fill(CharNo c)
{
    const Conversation story = game_.save.conversation(c);
    const int talk = story.answered() + 1;
    const bool isOver = story.isOver() || talk > game_.tables.talkCount(c);
    // With 3 shown and 3 answered, talk 4 has not come yet and the hurry button appears; once 4
    // are shown, its replies do.
    heartOn = !isOver && talk > story.shown();

    _under.child("_endingMenu").setVisible(isOver);
    _under.child("_saisokuMenu").setVisible(heartOn);
    if (isOver)
        choices_.hide();
    else
        choices_.selectTxtLoad(c, talk);
    // Each answer's balloon is made ready while the player reads them.
    if (!isOver && !heartOn)
        log_.foreseeShuTxt(talk, choices_.countOffered(c, talk));
}

void ReplyPanel::pose()
{
    const double share = static_cast<double>(step_) / SPEED_FLAME_MAX;
    _menu.setY(restingY_ - height_ * share);
    log_.setRise(logRise_ * share);
    meter_.setLowered(heartOn ? share : 0);
}

void ReplyPanel::onOpenMenuTweenComplete()
{
    inputOpenStat = State::open;
    log_._shift();
    meter_.playOpening();
}

void ReplyPanel::onCloseMenuTweenComplete()
{
    inputOpenStat = State::closed;
    _under.hide();
    log_._shift();
}

} // namespace lumo
