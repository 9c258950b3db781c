#pragma once

#include "platform/core/Signal.h"
#include "platform/ports/Clock.h"

#include <optional>

namespace lumo {

/// One-shot and repeating timers. They run whatever the frame rate, also while the app is suspended.
class Timers {
public:
    explicit Timers(const Clock& clock)
        : clock_(clock)
    {
    }

    Handle after(double delayMs, std::function<void()> action);
    /// Periods missed while the host was not running are dropped, not made up.
    Handle every(double periodMs, std::function<void()> action);

    /// For the host: runs the timers that are due, earliest first.
    void runDue();
    /// For the host: when the next timer is due, in the clock's elapsed milliseconds.
    std::optional<double> nextDue() const;

private:
    struct Timer : Subscription {
        double due = 0;
        std::optional<double> period;
        std::function<void()> action;
    };

    Handle add(double delayMs, std::optional<double> period, std::function<void()> action);
    std::vector<std::shared_ptr<Timer>> activeByDueTime() const;

    const Clock& clock_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

} // namespace lumo
