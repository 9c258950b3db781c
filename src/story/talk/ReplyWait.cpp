/*
 * Carries the wait for the character's next message: each frame the time left is worked out from
 * the engine and handed to the meter and the bubble, while the hearts call back into the engine to
 * shorten that wait.
 */
#include "story/talk/ReplyWait.h"

namespace lumo {
namespace {

// Cuts towards zero: 1999 ms gives 1, and -999 ms still gives 0.
long long wholeSeconds(double ms)
{
    return static_cast<long long>(ms / 1000);
}

} // namespace

ReplyWait::ReplyWait(const Context& context, ReplyEngine& engine, Clip& screen)
    : context_(context)
    , engine_(engine)
    , meter_(screen.clip("_header/hensin_meter"))
    , bubble_(screen.clip("saisoku_sita"))
    , hearts_(context, screen, meter_, [this] { engine_.hurry(c_); })
{
}

void ReplyWait::reset(CharNo c)
{
    c_ = c;
    meter_.reset(context_.bitmapDataMaster.getFace(c));
    bubble_.reset();
}

void ReplyWait::begin()
{
    meter_.restart();
    bubble_.playIn();
}

void ReplyWait::end()
{
    hearts_.refuse();
    hearts_.stopAll();
    bubble_.playOut();
}

void ReplyWait::_loop()
{
    if (context_.save.conversation(c_).state() == StoryState::playing)
        showTimeLeft();
    hearts_._loop();
}

void ReplyWait::showTimeLeft()
{
    const long long remaining = wholeSeconds(engine_.getHensinDelay(c_) - engine_.waited(c_));
    meter_._nokori_reload(remaining, wholeSeconds(engine_.getHensinDelayMax(c_)));
    // The last second takes no more hearts.
    if (remaining == 1)
        hearts_.refuse();
    // An overdue message leaves the text as it was, since a negative time has no countdown.
    if (remaining >= 0)
        bubble_.setText(countdownText(remaining));
}

} // namespace lumo
