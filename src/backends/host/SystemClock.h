#pragma once

#include "platform/ports/Clock.h"

#include <chrono>

namespace lumo {

/// The real time, in the user's time zone.
class SystemClock final : public Clock {
public:
    double wallMs() const override;
    double elapsedMs() const override;
    LocalTime localTime() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace lumo
