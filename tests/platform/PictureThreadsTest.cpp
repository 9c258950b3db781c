#include "backends/cairo/RasterWorkers.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace lumo {
namespace {

using namespace std::chrono_literals;

TEST(PictureThreads, StopAtTheJobsInHandAndLeaveTheRestWhenDestroyed)
{
    constexpr int threads = 2;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> begun = 0;
    std::atomic<int> queuedRan = 0;
    // Held by the jobs that wait their turn, and let go of when they are dropped.
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> heldByQueue = held;
    auto workers = std::make_unique<RasterWorkers<int>>(threads);
    for (int i = 0; i < threads; ++i) {
        workers->submit([&] {
            ++begun;
            released.wait();
            return 0;
        });
    }
    for (int i = 0; i < 8; ++i) {
        workers->submit([&queuedRan, held] {
            ++queuedRan;
            return 0;
        });
    }
    held.reset();
    while (begun < threads)
        std::this_thread::sleep_for(1ms);

    std::jthread destroying([&] { workers.reset(); });
    // The busy threads are let go only once the queue is empty; a queue that is kept would keep them for ever.
    constexpr int mostWaitMs = 30'000;
    for (int waited = 0; !heldByQueue.expired() && waited < mostWaitMs; ++waited)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(heldByQueue.expired()) << "the jobs not begun were kept while the threads were stopped";
    release.set_value();
    destroying.join();
    EXPECT_EQ(queuedRan, 0) << "the threads went on through the queue";
}

} // namespace
} // namespace lumo
