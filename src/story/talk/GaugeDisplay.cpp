/*
 * Cross-fades the heart gauge against the talk log, a step for each _loop call. Pointer events and
 * judgements only set the wanted direction; stepFade then moves the alpha, taking the current
 * value from the gauge itself. A judgement runs through waiting, shown and fadingOut to none, and
 * the pointer is ignored while isJudging holds.
 */
#include "story/talk/GaugeDisplay.h"

namespace lumo {
namespace {

constexpr int JUDGE_TIME_CNT_MAX = 16;
constexpr int GAUGE_DISP_CNT_MAX = 16;
// A step is 0.0625, so the way from 0.2 to 1 takes 13 steps, the last one cut short.
constexpr double alphaStep = 1.0 / GAUGE_DISP_CNT_MAX;
constexpr double dimAlpha = 0.2;

} // namespace

GaugeDisplay::GaugeDisplay(Node& gauge, Node& log, Node& background)
    : gauge_(gauge)
    , log_(log)
{
    const auto listen = [&](PointerEventType type, void (GaugeDisplay::*action)()) {
        for (Node* node : {&log, &background}) {
            listeners_.push_back(node->on(type, [this, action](const PointerEvent&) {
                if (!isJudging())
                    (this->*action)();
            }));
        }
    };
    listen(pointer::press, &GaugeDisplay::startGaugeDisp);
    listen(pointer::enter, &GaugeDisplay::startGaugeDisp);
    listen(pointer::release, &GaugeDisplay::endGaugeDisp);
    listen(pointer::leave, &GaugeDisplay::endGaugeDisp);
}

void GaugeDisplay::beginJudgement()
{
    judgeTimeFlg = Judging::waiting;
    judgeTimeCnt = 0;
}

void GaugeDisplay::endJudgement()
{
    // Judging ends only when _loop finds the fade at rest, so the pointer cannot break in on it.
    judgeTimeFlg = Judging::fadingOut;
    endGaugeDisp();
}

void GaugeDisplay::resetGaugeDisp()
{
    judgeTimeFlg = Judging::none;
    gaugeDispStat = Fade::atRest;
    setGaugeAlpha(dimAlpha);
}

void GaugeDisplay::_loop()
{
    // The gauge starts to show on the 17th call after beginJudgement.
    if (judgeTimeFlg == Judging::waiting && ++judgeTimeCnt > JUDGE_TIME_CNT_MAX) {
        resetGaugeDisp();
        // Must follow the reset, which sets this to none. The reset also lets the fade start from
        // dim, whatever the pointer had done before.
        judgeTimeFlg = Judging::shown;
        startGaugeDisp();
    }
    stepFade();
    if (judgeTimeFlg == Judging::fadingOut && isAtRest())
        judgeTimeFlg = Judging::none;
}

void GaugeDisplay::startGaugeDisp()
{
    // A fade-out under way turns round from its present alpha; a gauge fully shown is left alone.
    if (gaugeDispStat != Fade::shown)
        gaugeDispStat = Fade::fadingIn;
}

void GaugeDisplay::endGaugeDisp()
{
    if (!isAtRest())
        gaugeDispStat = Fade::fadingOut;
}

void GaugeDisplay::stepFade()
{
    const double alpha = gauge_.alpha();
    if (gaugeDispStat == Fade::fadingIn) {
        if (alpha >= 1)
            gaugeDispStat = Fade::shown;
        setGaugeAlpha(std::min(alpha + alphaStep, 1.0));
    } else if (gaugeDispStat == Fade::fadingOut) {
        // Tests one step ahead, so the alpha never drops below dim: 0.25 goes straight to 0.2.
        if (alpha <= dimAlpha + alphaStep)
            gaugeDispStat = Fade::atRest;
        setGaugeAlpha(isAtRest() ? dimAlpha : alpha - alphaStep);
    }
}

void GaugeDisplay::setGaugeAlpha(double alpha)
{
    gauge_.setAlpha(alpha);
    // The log mirrors the gauge: a gauge of 0.2 gives a log of 1, 0.6 gives 0.6, and 1 gives 0.2.
    log_.setAlpha(std::max(dimAlpha, 1 - (alpha - dimAlpha)));

    // The stronger of the two lies on top, so that neither is read through the other.
    Container& screen = *gauge_.parent();
    // Both nodes must be children of the same container. Using the higher of their two places
    // keeps them below whatever already lies above both.
    const int upper = std::max(screen.childIndex(gauge_), screen.childIndex(log_));
    screen.setChildIndex(gauge_.alpha() > log_.alpha() ? gauge_ : log_, upper);
}

} // namespace lumo
