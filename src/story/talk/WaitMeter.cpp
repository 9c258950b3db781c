/*
 * Turns the time left into the balloon's place on its track and its text, and switches the meter
 * to its closing animation once per wait, when the time reaches zero.
 */
#include "story/talk/WaitMeter.h"

#include "frame/util/Holder.h"
#include "frame/util/MyUtil.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double drop = 130;
constexpr double trackStart = -198;
constexpr double trackLength = 383;
constexpr int firstLiveFrame = 20;
constexpr int finishFrame = 94;

} // namespace

std::string countdownText(long long seconds)
{
    return MyUtil::twoDigits(seconds / 60) + ":" + MyUtil::twoDigits(seconds % 60);
}

void WaitMeter::reset(PicturePtr face)
{
    hensin_meter.gotoAndStop(1);
    holdCentred(aite_keitai.clip("face"), std::move(face));
    restart();
}

void WaitMeter::setLowered(double share)
{
    // Half lowered is 65 below the resting place.
    hensin_meter.setY(restingY_ + drop * share);
}

void WaitMeter::_nokori_reload(long long remaining, long long max)
{
    if (!freamEndFlag) {
        // With 30 of 120 seconds left the balloon is three quarters along, at 89.25; a maximum of
        // zero puts it at the end.
        const double left = max > 0 ? static_cast<double>(remaining) / static_cast<double>(max) : 0;
        meter_hukidasi.setX(trackStart + trackLength * std::clamp(1 - left, 0.0, 1.0));
    }
    // The flag stays set until restart, so further calls at zero do not replay the finish.
    if (remaining == 0 && !std::exchange(freamEndFlag, true))
        hensin_meter.gotoAndPlay(finishFrame);
    if (remaining >= 0 && !isFinished())
        meter_hukidasi.textField("nokori_time").setText(countdownText(remaining));
}

void WaitMeter::action_meter()
{
    // Outside frames 20 to 93 a landing heart does not bounce the balloon.
    if (hensin_meter.currentFrame() >= firstLiveFrame && !isFinished())
        meter_hukidasi.gotoAndPlay(1);
}

bool WaitMeter::isFinished() const
{
    return hensin_meter.currentFrame() >= finishFrame;
}

} // namespace lumo
