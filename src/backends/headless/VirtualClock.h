#pragma once

#include "platform/ports/Clock.h"

namespace lumo {

/// A clock that moves only when told to. It lives in a time zone without an offset or summer time, so a
/// run is the same everywhere.
class VirtualClock final : public Clock {
public:
    /// Noon on 10 July 2026.
    static constexpr double defaultStartMs = 1'783'684'800'000;

    explicit VirtualClock(double startMs = defaultStartMs)
        : startMs_(startMs)
    {
    }

    void advance(double ms) { elapsedMs_ += ms; }

    double wallMs() const override { return startMs_ + elapsedMs_; }
    double elapsedMs() const override { return elapsedMs_; }
    LocalTime localTime() const override;

private:
    double startMs_;
    double elapsedMs_ = 0;
};

} // namespace lumo
