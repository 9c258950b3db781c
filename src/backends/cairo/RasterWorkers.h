#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lumo {

/// How soon a job's result is wanted. The threads take the most urgent job first, and of equal ones the oldest.
enum class Urgency { now, soon, whenIdle };

/// A few threads of their own that run jobs, the most urgent first, and keep what they give until it is taken.
/// The threads start with the first job, and stop, leaving the jobs not yet begun, when this is destroyed.
template <typename Result>
class RasterWorkers {
public:
    using Job = std::function<Result()>;
    struct Done {
        Result result;
        /// What the job threw, instead of a result.
        std::exception_ptr error;
    };

    /// A job handed over, by which it can be hastened or withdrawn while it waits its turn.
    class Ticket {
    private:
        friend class RasterWorkers;
        Job job;
        Urgency urgency;
        bool isBegun = false;
        bool isFinished = false;
    };
    using TicketPtr = std::shared_ptr<Ticket>;

    explicit RasterWorkers(int threads)
        : threadCount_(threads)
    {
    }
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;
    /// The jobs not begun are dropped, and what they hold let go of, before the threads are told to stop and
    /// waited for, so that none goes on to another job.
    ~RasterWorkers()
    {
        std::vector<TicketPtr> dropped;
        {
            const std::scoped_lock lock(mutex_);
            for (auto& queue : queues_) {
                dropped.insert(dropped.end(), queue.begin(), queue.end());
                queue.clear();
            }
        }
        for (const TicketPtr& ticket : dropped)
            ticket->job = nullptr;
        for (std::jthread& thread : threads_)
            thread.request_stop();
    }

    /// The threads are started before the job is queued: a job that may not outlive the caller's frame is
    /// never left in the queue when they cannot be.
    TicketPtr submit(Job job, Urgency urgency = Urgency::now)
    {
        if (threads_.empty()) {
            threads_.reserve(static_cast<std::size_t>(threadCount_));
            for (int i = 0; i < threadCount_; ++i)
                threads_.emplace_back([this](std::stop_token stop) { work(stop); });
        }
        auto ticket = std::make_shared<Ticket>();
        ticket->job = std::move(job);
        ticket->urgency = urgency;
        {
            const std::scoped_lock lock(mutex_);
            queueOf(urgency).push_back(ticket);
        }
        wake_.notify_one();
        return ticket;
    }

    /// Moves a job that is still waiting ahead of all less urgent ones; one begun keeps its place.
    void hasten(const TicketPtr& ticket, Urgency urgency)
    {
        const std::scoped_lock lock(mutex_);
        if (ticket->isBegun || ticket->urgency <= urgency)
            return;
        std::erase(queueOf(ticket->urgency), ticket);
        ticket->urgency = urgency;
        queueOf(urgency).push_back(ticket);
    }

    /// Drops a job that has not begun; one that has is left to finish, and its result comes as any other. False
    /// in the latter case.
    bool withdraw(const TicketPtr& ticket)
    {
        TicketPtr dropped;
        {
            const std::scoped_lock lock(mutex_);
            if (ticket->isBegun)
                return false;
            std::erase(queueOf(ticket->urgency), ticket);
            ticket->isFinished = true;
            dropped = ticket;
        }
        // What the job holds is let go of unlocked.
        dropped->job = nullptr;
        finished_.notify_all();
        return true;
    }

    /// Whether nothing waits or runs.
    bool isIdle()
    {
        const std::scoped_lock lock(mutex_);
        return running_ == 0 && std::ranges::all_of(queues_, [](const auto& queue) { return queue.empty(); });
    }

    /// What has been finished since the last call, in no particular order.
    std::vector<Done> takeDone()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

    /// Waits until every job submitted so far is finished, and takes what they gave.
    std::vector<Done> takeAll()
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] {
            return running_ == 0
                && std::ranges::all_of(queues_, [](const auto& queue) { return queue.empty(); });
        });
        return std::exchange(done_, {});
    }

    /// How many of these jobs have not begun.
    int countWaiting(const std::vector<TicketPtr>& tickets)
    {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count_if(
            tickets, [](const TicketPtr& ticket) { return !ticket->isBegun && !ticket->isFinished; }));
    }

    /// Waits until each of these jobs is finished or withdrawn, or the deadline has passed; false in the latter
    /// case.
    bool waitFor(const std::vector<TicketPtr>& tickets, std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(mutex_);
        return finished_.wait_until(lock, deadline, [&tickets] {
            return std::ranges::all_of(tickets, [](const TicketPtr& ticket) { return ticket->isFinished; });
        });
    }

private:
    std::deque<TicketPtr>& queueOf(Urgency urgency) { return queues_[static_cast<std::size_t>(urgency)]; }

    /// The most urgent job that waits; null when none does. Called locked.
    TicketPtr next()
    {
        for (auto& queue : queues_) {
            if (!queue.empty()) {
                TicketPtr ticket = std::move(queue.front());
                queue.pop_front();
                return ticket;
            }
        }
        return nullptr;
    }

    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        const auto hasWork
            = [this] { return std::ranges::any_of(queues_, [](const auto& queue) { return !queue.empty(); }); };
        // The wait gives true for a job in the queue even once a stop is asked for.
        while (wake_.wait(lock, stop, hasWork) && !stop.stop_requested()) {
            const TicketPtr ticket = next();
            ticket->isBegun = true;
            Job job = std::move(ticket->job);
            ++running_;
            lock.unlock();
            Done done;
            try {
                done.result = job();
            } catch (...) {
                done.error = std::current_exception();
            }
            // The job may hold the last reference to what it worked on, which is let go of here, unlocked.
            job = nullptr;
            lock.lock();
            done_.push_back(std::move(done));
            ticket->isFinished = true;
            --running_;
            finished_.notify_all();
        }
    }

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::array<std::deque<TicketPtr>, 3> queues_;
    std::vector<Done> done_;
    int running_ = 0;
    /// Last, so that the threads are stopped and joined before anything that they use goes.
    std::vector<std::jthread> threads_;
};

} // namespace lumo
