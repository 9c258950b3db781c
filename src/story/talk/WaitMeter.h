#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Drawable.h"

namespace lumo {

/// "01:30"; the minutes take as many digits as they need.
std::string countdownText(long long seconds);

/// The meter that comes down out of the header with the hurry menu: a balloon with the time left (nokori)
/// travels from the player's phone to the partner's.
class WaitMeter {
public:
    explicit WaitMeter(Clip& meter)
        : hensin_meter(meter)
    {
    }

    /// Back to its first frame, with that face on the partner's phone.
    void reset(PicturePtr face);
    /// A new wait has begun.
    void restart() { freamEndFlag = false; }
    void playOpening() { hensin_meter.gotoAndPlay(1); }
    /// From 0, behind the header, to 1.
    void setLowered(double share);
    /// Both are in whole seconds; `max` is the wait before any hurrying.
    void _nokori_reload(long long remaining, long long max);
    /// Bounces the balloon, as a heart lands.
    void action_meter();

    /// Whether it shows the end of the wait.
    bool isFinished() const;
    /// The partner's (aite) phone (keitai).
    const Node& phone() const { return aite_keitai; }

private:
    Clip& hensin_meter;
    Clip& meter_hukidasi = hensin_meter.clip("meter_hukidasi");
    Clip& aite_keitai = hensin_meter.clip("aite_keitai");
    const double restingY_ = hensin_meter.y();
    /// The wait has reached its end, and the balloon no longer moves.
    bool freamEndFlag = false;
};

} // namespace lumo
