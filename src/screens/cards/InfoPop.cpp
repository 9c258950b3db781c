/*
 * Runs a banner through hidden, sliding in, held and fading out. announce() starts the cycle for
 * both kinds of message, the tween's callbacks move it on, and _loop() ends the hold. _reset()
 * gives both the starting position and the final hidden state.
 */
#include "screens/cards/InfoPop.h"

namespace lumo {
namespace {

constexpr int messageFrame = 1;
constexpr int noticeFrame = 2;
constexpr int DISP_FRAME_MIN = 64;
constexpr double slideSeconds = 0.5;
constexpr double slideStartAlpha = 0.2;
constexpr double fadeSeconds = 2;

} // namespace

InfoPop::InfoPop(const GameContext& game, std::function<bool()> isQuiet)
    : Clip(game.stage, "InfoPop")
    , game_(game)
    , isQuiet_(std::move(isQuiet))
    , stdY_(-game.app.edgeShift())
{
    _reset();
}

void InfoPop::_disp(CharNo c, std::string_view text)
{
    if (!isCharacter(c))
        return;
    _icon.gotoAndStop(c);
    announce(messageFrame, text);
}

void InfoPop::_dispTL(CharNo c)
{
    if (isCharacter(c))
        announce(noticeFrame, game_.tables.getHandle(c) + "님의 타임라인이 갱신되었습니다.");
}

void InfoPop::_loop()
{
    // The count moves only while the banner is held, and it is compared before it grows: the 65th
    // held frame finds 64 and starts the fade.
    if (state_ == State::held && framesHeld_++ == DISP_FRAME_MIN)
        _del();
}

void InfoPop::announce(int frame, std::string_view text)
{
    if (!isQuiet_())
        game_.soundMaster.playSE("tuti");
    gotoAndStop(frame);
    msg_text.setText(text);
    // Must follow the frame and the text, since it takes the starting position from the height.
    _reset();
    show();
    state_ = State::slidingIn;
    tween_.play(Motion::parallel({Motion::fade(*this, slideStartAlpha, 1, slideSeconds),
                    Motion::to(*this, {.y = stdY_}, slideSeconds, Ease::outQuint)}),
        [this] { state_ = State::held; });
}

void InfoPop::_del()
{
    state_ = State::fadingOut;
    tween_.play(Motion::fade(*this, 1, 0, fadeSeconds), [this] { _reset(); });
}

void InfoPop::_reset()
{
    state_ = State::hidden;
    framesHeld_ = 0;
    hide();
    moveTo({Stage::width / 2.0, stdY_ - height()});
}

} // namespace lumo
