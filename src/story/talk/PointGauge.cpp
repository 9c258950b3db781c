/*
 * Shows points as a rising fill and a percentage, and plays an effect clip for a change.
 * `setAddPoint` fixes the target and starts the clip; the clip's fill frame starts the count that
 * `_loop` runs on, and its end frame hides it and calls `gaugeUpEnd_`. An effect cut short by
 * `stopEffect` makes no such call.
 */
#include "story/talk/PointGauge.h"

#include "platform/display/TextField.h"
#include "story/scenario/Tables.h"

#include <cmath>

namespace lumo {
namespace {

constexpr double GAUGE_DISP_HEIGHT = 320;
constexpr int GAUGE_DISP_TIME_CNT = 32;

/// The frames that all three effects share.
constexpr int restingFrame = 1;
constexpr int openingFrame = 2;
constexpr int soundFrame = 16;

} // namespace

struct PointGauge::Effect {
    const char* symbol;
    const char* sound;
    double y;
    int fillFrame;
    int endFrame;

    // The effects are static because their addresses serve as keys in `effects_` and are held by
    // the frame scripts. A change of 0 counts as a loss.
    static const Effect& of(int change)
    {
        static constexpr Effect loss{"heartHelu", "bad_h", -133, 52, 114};
        static constexpr Effect smallGain{"heartHueruSyo", "small", -156, 56, 100};
        static constexpr Effect bigGain{"heartHueruDai", "big", -156, 50, 90};
        return change >= Tables::ADD_POINT_BEST ? bigGain : change > 0 ? smallGain : loss;
    }
};

PointGauge::PointGauge(const Context& context, std::function<void()> gaugeUpEnd)
    : Clip(context.stage, "PointGauge")
    , context_(context)
    , gaugeUpEnd_(std::move(gaugeUpEnd))
{
}

void PointGauge::_start(int points, int max)
{
    stopEffect();
    gaugePointMax = max;
    gaugePoint = points;
    finishFill();
}

void PointGauge::setAddPoint(int change)
{
    stopEffect();
    finishFill();
    gaugePoint = std::clamp(gaugePoint + change, 0, gaugePointMax);
    // A change of 16 moves the fill by 0.5 a frame. The step ignores the limits: from 95 of 100
    // the fill is full after 10 frames, and `_loop` holds it there.
    dispPointDef = static_cast<double>(change) / GAUGE_DISP_TIME_CNT;

    Clip& effect = effectClip(Effect::of(change));
    effect.show();
    effect.gotoAndPlay(openingFrame);
}

void PointGauge::stopEffect()
{
    for (const auto& [effect, clip] : effects_) {
        clip->gotoAndStop(restingFrame);
        clip->hide();
    }
}

void PointGauge::_loop()
{
    if (!gaugeDispTimeCnt)
        return;
    // After 32 steps, the 33rd call sets the fill exactly on its target, which removes any
    // rounding left by the steps.
    if (++*gaugeDispTimeCnt > GAUGE_DISP_TIME_CNT) {
        finishFill();
        return;
    }
    gaugeDispPoint = std::clamp<double>(gaugeDispPoint + dispPointDef, 0, gaugePointMax);
    _reload();
}

Clip& PointGauge::effectClip(const Effect& effect)
{
    Clip*& clip = effects_[&effect];
    if (clip)
        return *clip;
    clip = &add<Clip>(stage(), effect.symbol);
    clip->setY(effect.y);
    clip->setFrameScript(soundFrame, [this, &effect] { context_.soundMaster.playSE(effect.sound); });
    clip->setFrameScript(effect.fillFrame, [this] { gaugeDispTimeCnt = 0; });
    clip->setFrameScript(effect.endFrame, [this] {
        stopEffect();
        gaugeUpEnd_();
    });
    return *clip;
}

void PointGauge::finishFill()
{
    gaugeDispTimeCnt.reset();
    gaugeDispPoint = gaugePoint;
    _reload();
}

void PointGauge::_reload()
{
    // At least 1, so that a gauge not yet started does not divide by zero.
    const double max = std::max(gaugePointMax, 1);
    _in.setY(-GAUGE_DISP_HEIGHT * gaugeDispPoint / max);
    // Rounded in tenths of a percent: 37 of 120 gives 308, written as "30.8%".
    const long tenths = std::lround(gaugeDispPoint * 1000 / max);
    per_text.setText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%");
}

} // namespace lumo
