/*
 * Keeps timers in a list of weak references, while the Handle given to the caller owns each one.
 * Dropping that handle therefore ends the timer. A run works on a sorted copy of the list, so
 * actions may add or cancel timers as they go.
 */
#include "platform/core/Timers.h"

namespace lumo {

Handle Timers::after(double delayMs, std::function<void()> action)
{
    return add(delayMs, std::nullopt, std::move(action));
}

Handle Timers::every(double periodMs, std::function<void()> action)
{
    return add(periodMs, periodMs, std::move(action));
}

void Timers::runDue()
{
    const double now = clock_.elapsedMs();
    for (const auto& timer : activeByDueTime()) {
        // Checked again here because an earlier action in this run may have cancelled the timer.
        if (!timer->isActive || timer->due > now)
            continue;
        // With period 100 and due 200, a run at 250 sets 300, keeping the rhythm; a run at 350 has
        // missed 300 and sets 450.
        if (timer->period)
            timer->due = *timer->period + (timer->due + *timer->period > now ? timer->due : now);
        else
            timer->isActive = false;
        timer->action();
    }
}

std::optional<double> Timers::nextDue() const
{
    const auto active = activeByDueTime();
    return active.empty() ? std::nullopt : std::optional(active.front()->due);
}

Handle Timers::add(double delayMs, std::optional<double> period, std::function<void()> action)
{
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    auto timer = std::make_shared<Timer>();
    timer->due = clock_.elapsedMs() + delayMs;
    timer->period = period;
    timer->action = std::move(action);
    timers_.push_back(timer);
    return Handle(std::move(timer));
}

std::vector<std::shared_ptr<Timers::Timer>> Timers::activeByDueTime() const
{
    std::vector<std::shared_ptr<Timer>> active;
    for (const auto& weak : timers_) {
        if (auto timer = weak.lock(); timer && timer->isActive)
            active.push_back(std::move(timer));
    }
    std::ranges::stable_sort(active, {}, [](const auto& timer) { return timer->due; });
    return active;
}

} // namespace lumo
