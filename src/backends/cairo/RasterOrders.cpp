/*
 * Keeps a map of the rasters on order and settles it against what the worker threads give back. An
 * order enters through place, which queues a job; the job returns its raster with the key and
 * serial of its order, and takeIn hands it over only while the map still holds that serial.
 * Removing an entry is therefore enough to disown a raster that a thread is already painting. The
 * map has no lock, so these methods must not run at the same time.
 */
#include "backends/cairo/RasterOrders.h"

#include <malloc.h>

namespace lumo {

void RasterOrders::place(const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency,
    std::function<SurfacePtr()> paint)
{
    const Key key = keyOf(*drawable, size);
    if (const auto found = orders_.find(key); found != orders_.end()) {
        Order& order = found->second;
        if (!order.drawable.expired()) {
            // A smaller value is more urgent, so an order never becomes less urgent: one placed as
            // soon (1) and asked for as now (0) is hastened, while the reverse changes nothing.
            if (urgency < order.urgency) {
                order.urgency = urgency;
                workers_.hasten(order.ticket, urgency);
            }
            return;
        }
        // That order was for a drawable since gone, whose address this one has.
        workers_.withdraw(order.ticket);
        // Erased even if a thread has begun the job, as emplace below would leave an entry of the
        // same key in place.
        orders_.erase(found);
    }
    const std::uint64_t serial = ++serial_;
    // The job holds the drawable only while it paints it, which the painter points to.
    auto ticket = workers_.submit(
        [wanted = std::weak_ptr(drawable), key, size, serial, paint = std::move(paint)] {
            Made made{{wanted.lock(), size, nullptr, nullptr}, key, serial, nullptr};
            const std::shared_ptr<const Drawable>& drawable = made.delivery.drawable;
            if (!drawable)
                return made;
            try {
                const auto start = std::chrono::steady_clock::now();
                // Read first, so that the paint uses what is kept.
                const auto* art = dynamic_cast<const CairoArt*>(drawable.get());
                made.delivery.parsed = art ? art->keepParsed() : nullptr;
                made.delivery.surface = paint();
                made.delivery.madeInMs
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                          .count();
            } catch (...) {
                // Caught here because the worker's own catch gives a result without key and
                // serial, by which takeIn finds the order to remove.
                made.error = std::current_exception();
            }
            return made;
        },
        urgency);
    orders_.emplace(key, Order{std::move(ticket), urgency, drawable, serial});
}

bool RasterOrders::isOnOrder(const Drawable& drawable, Size size) const
{
    return orders_.contains(keyOf(drawable, size));
}

bool RasterOrders::withdrawUnlessBegun(const Drawable& drawable, Size size)
{
    const auto found = orders_.find(keyOf(drawable, size));
    if (found == orders_.end())
        return true;
    // A begun order stays in the map, so that its raster is still handed over.
    if (!workers_.withdraw(found->second.ticket))
        return false;
    orders_.erase(found);
    return true;
}

void RasterOrders::withdrawAll()
{
    for (const auto& [key, order] : orders_)
        workers_.withdraw(order.ticket);
    orders_.clear();
}

void RasterOrders::withdrawUnwanted()
{
    std::erase_if(orders_, [this](const auto& entry) {
        const Order& order = entry.second;
        if (!order.drawable.expired())
            return false;
        workers_.withdraw(order.ticket);
        return true;
    });
}

std::vector<RasterOrders::Delivery> RasterOrders::takeDelivered()
{
    return takeIn(workers_.takeDone());
}

std::vector<RasterWorkers<RasterOrders::Made>::TicketPtr> RasterOrders::neededNow() const
{
    std::vector<RasterWorkers<Made>::TicketPtr> needed;
    for (const auto& [key, order] : orders_) {
        if (order.urgency == Urgency::now)
            needed.push_back(order.ticket);
    }
    return needed;
}

std::vector<RasterOrders::Delivery> RasterOrders::awaitNeeded(std::chrono::steady_clock::time_point deadline)
{
    const auto needed = neededNow();
    if (!needed.empty())
        workers_.waitFor(needed, deadline);
    // After a missed deadline this gives what has come in, less urgent rasters too; the rest stays
    // on order.
    return takeDelivered();
}

bool RasterOrders::isWorthWaitingFor()
{
    // Orders begun or finished do not count: with both threads painting and two more orders
    // waiting this is true, with three waiting false.
    return workers_.countWaiting(neededNow()) <= pictureThreads;
}

std::vector<RasterOrders::Delivery> RasterOrders::awaitAll()
{
    return takeIn(workers_.takeAll());
}

bool RasterOrders::giveBackFreePages()
{
    if (!workers_.isIdle())
        return false;
    workers_.submit(
        [] {
            malloc_trim(0);
            // Its serial is 0, which no order has, as place counts from 1; takeIn drops it.
            return Made{};
        },
        Urgency::whenIdle);
    return true;
}

std::vector<RasterOrders::Delivery> RasterOrders::takeIn(std::vector<RasterWorkers<Made>::Done> done)
{
    std::vector<Delivery> delivered;
    std::exception_ptr error;
    for (auto& [made, failure] : done) {
        if (failure || made.error)
            error = failure ? failure : made.error;
        const auto order = orders_.find(made.key);
        // A raster of an earlier scale, or of a drawable since gone whose address another now has, is dropped.
        if (order == orders_.end() || order->second.serial != made.serial)
            continue;
        made.delivery.isAhead = order->second.urgency != Urgency::now;
        orders_.erase(order);
        // There is no surface if the drawable was gone before its job ran or painting threw; the
        // order is removed all the same.
        if (made.delivery.surface)
            delivered.push_back(std::move(made.delivery));
    }
    if (error)
        std::rethrow_exception(error);
    return delivered;
}

} // namespace lumo
