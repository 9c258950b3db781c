#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumo {

/// Something pending that a Handle can call off: a listener, a timer, a request.
struct Subscription {
    bool isActive = true;
};

/// Owns one subscription and cancels it when destroyed or overwritten, so that a callback never outlives
/// the object that holds its handle. Whoever calls the callback keeps only a weak reference.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Subscription> subscription)
        : subscription_(std::move(subscription))
    {
    }
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            cancel();
            subscription_ = std::move(other.subscription_);
        }
        return *this;
    }
    ~Handle() { cancel(); }

    void cancel()
    {
        if (const auto subscription = std::exchange(subscription_, nullptr))
            subscription->isActive = false;
    }

    /// False once cancelled, and once a timer or request that happens only once has happened.
    bool isActive() const { return subscription_ && subscription_->isActive; }

private:
    std::shared_ptr<Subscription> subscription_;
};

/// A list of listeners that may be changed, or destroyed, by the listeners it is calling.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listeners run by falling priority, and within one priority in the order in which they came.
    Handle connect(Listener listener, int priority = 0)
    {
        std::erase_if(entries_, [](const Entry& entry) { return entry.slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        const auto later = [priority](const Entry& entry) { return entry.priority < priority; };
        entries_.insert(std::ranges::find_if(entries_, later), Entry{priority, slot});
        return Handle(std::move(slot));
    }

    /// A listener added meanwhile waits for the next time; one cancelled meanwhile is not called.
    void emit(Args... args) const
    {
        for (const Entry& entry : std::vector(entries_)) {
            if (const auto slot = entry.slot.lock(); slot && slot->isActive)
                slot->listener(args...);
        }
    }

private:
    struct Slot : Subscription {
        Listener listener;
    };
    struct Entry {
        int priority;
        std::weak_ptr<Slot> slot;
    };

    std::vector<Entry> entries_;
};

} // namespace lumo
