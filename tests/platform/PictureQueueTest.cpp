/*
 * Checks the order in which queued jobs run: the lettered jobs append to a shared string, which is
 * compared once all results are in.
 */
#include "backends/cairo/RasterWorkers.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>

namespace lumo {
namespace {

TEST(PictureQueue, RunsTheMostUrgentFirstAndNeverAWithdrawnJob)
{
    // One thread, kept busy until every other job is queued, takes them strictly in its own order.
    RasterWorkers<int> workers(1);
    std::promise<void> begun;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    workers.submit([&] {
        begun.set_value();
        released.wait();
        return 0;
    });
    // Without this wait the thread might not hold the blocking job yet and could take a lettered
    // one first.
    begun.get_future().wait();

    std::mutex mutex;
    std::string ran;
    const auto job = [&](char name) {
        return [&, name] {
            const std::scoped_lock lock(mutex);
            ran += name;
            return 0;
        };
    };
    workers.submit(job('i'), Urgency::whenIdle);
    const auto later = workers.submit(job('l'), Urgency::soon);
    workers.submit(job('s'), Urgency::soon);
    const auto dropped = workers.submit(job('d'), Urgency::now);
    workers.submit(job('n'), Urgency::now);
    workers.hasten(later, Urgency::now);
    workers.withdraw(dropped);
    release.set_value();

    // Five results are the blocking job's plus those of n, l, s and i; the withdrawn d gives none.
    EXPECT_EQ(workers.takeAll().size(), 5u);
    // Hastened after n was queued, l runs behind it but ahead of s.
    EXPECT_EQ(ran, "nlsi");
}

} // namespace
} // namespace lumo
