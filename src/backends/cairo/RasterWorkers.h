#pragma once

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

/// A few threads of their own that run jobs in the order given, and keep what they give until it is taken.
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

    explicit RasterWorkers(int threads)
        : threadCount_(threads)
    {
    }
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;
    /// Every thread is told to stop before the first is waited for, so that none goes on to another job.
    ~RasterWorkers()
    {
        for (std::jthread& thread : threads_)
            thread.request_stop();
    }

    void submit(Job job)
    {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(job));
        }
        if (threads_.empty()) {
            for (int i = 0; i < threadCount_; ++i)
                threads_.emplace_back([this](std::stop_token stop) { work(stop); });
        }
        wake_.notify_one();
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
        finished_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
        return std::exchange(done_, {});
    }

private:
    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        // The wait gives true for a job in the queue even once a stop is asked for.
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(queue_.front());
            queue_.pop_front();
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
            --running_;
            finished_.notify_all();
        }
    }

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    int running_ = 0;
    /// Last, so that the threads are stopped and joined before anything that they use goes.
    std::vector<std::jthread> threads_;
};

} // namespace lumo
