/*
 * Flies a heart along two joined curves, a short hop off the button and a long swing to the phone.
 * setStartPos draws the path with random strays, _play starts the frame count, and _loop moves the
 * heart until it lands and hides.
 */
#include "story/talk/saisokuHeart.h"

#include "frame/util/Holder.h"
#include "frame/util/MyUtil.h"

namespace lumo {
namespace {

constexpr int hopFrames = 20;
constexpr int swingFrames = 50;
/// The range by which a control point strays.
constexpr int leastStray = 10;
constexpr int mostStray = 70;

} // namespace

// Starts at from when t is 0 and ends at to when t is 1; the control point just pulls the curve
// its way.
Point saisokuHeart::Arc::QuadraticBezPoint(double t) const
{
    const auto along
        = [t](double a, double b, double c) { return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * b + t * t * c; };
    return {along(from.x, control.x, to.x), along(from.y, control.y, to.y)};
}

saisokuHeart::saisokuHeart(const Context& context)
    : Container(context.stage, "saisokuHeart")
    , context_(context)
{
    holdCentred(*this, context.bitmapDataMaster.getHeart());
    // It starts on the button, and would take the next tap.
    setInput(Input::none);
}

void saisokuHeart::setStartPos(Point start, Size button, Point end, Side side)
{
    const auto stray = [this](double most = mostStray) {
        return MyUtil::xGetRandom(context_.random, leastStray, static_cast<int>(most));
    };
    const double outward = side == Side::right ? 1 : -1;
    // The upper corner on the chosen side: a button of 80 by 40 centred on (100, 100) gives (140,
    // 80) on the right.
    const Point corner{start.x + outward * button.width / 2, start.y - button.height / 2};
    hop_ = {start, {corner.x + stray(), corner.y - stray(button.height)},
        {corner.x + outward * stray(button.width), corner.y + stray(button.height)}};

    const double edge = side == Side::right ? context_.app.displayWidth : 0;
    // Begins where the hop ended, so the heart does not jump, and bends near the display's edge.
    swing_ = {hop_.to, {edge - outward * stray(), (start.y + end.y) / 2}, end};
    moveTo(start);
}

void saisokuHeart::_play()
{
    posCnt = 0;
    show();
}

bool saisokuHeart::_loop()
{
    if (!posCnt)
        return false;
    // Kept as a double so the divisions below are not whole: frame 20 ends the hop, and frame 45
    // is halfway through the swing.
    const double frame = ++*posCnt;
    moveTo(frame <= hopFrames ? hop_.QuadraticBezPoint(frame / hopFrames)
                              : swing_.QuadraticBezPoint((frame - hopFrames) / swingFrames));
    if (*posCnt < hopFrames + swingFrames)
        return false;
    _chudan();
    return true;
}

void saisokuHeart::_chudan()
{
    posCnt.reset();
    hide();
}

} // namespace lumo
