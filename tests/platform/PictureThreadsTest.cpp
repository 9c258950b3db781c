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
    auto workers = std::make_unique<RasterWorkers<int>>(threads);
    for (int i = 0; i < threads; ++i) {
        workers->submit([&] {
            ++begun;
            released.wait();
            return 0;
        });
    }
    for (int i = 0; i < 8; ++i) {
        workers->submit([&] {
            ++queuedRan;
            return 0;
        });
    }
    while (begun < threads)
        std::this_thread::sleep_for(1ms);

    std::atomic<bool> isDestroying = false;
    std::jthread destroying([&] {
        isDestroying = true;
        workers.reset();
    });
    while (!isDestroying)
        std::this_thread::sleep_for(1ms);
    // Ample time, on a loaded machine too, for the destructor to ask both busy threads to stop.
    std::this_thread::sleep_for(1s);
    release.set_value();
    destroying.join();
    EXPECT_EQ(queuedRan, 0) << "the threads went on through the queue";
}

} // namespace
} // namespace lumo
