#include "backends/cairo/RasterOrders.h"

#include <malloc.h>

namespace lumo {

void RasterOrders::place(const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency,
    std::function<SurfacePtr()> paint)
{
    const Key key = keyOf(*drawable, size);
    if (const auto found = orders_.find(key); found != orders_.end()) {
        if (urgency < found->second.urgency) {
            found->second.urgency = urgency;
            workers_.hasten(found->second.ticket, urgency);
        }
        return;
    }
    // The job holds the drawable, which the painter only points to.
    auto ticket = workers_.submit(
        [drawable, size, generation = generation_, paint = std::move(paint)] {
            Made made{{drawable, size, nullptr, nullptr}, generation, nullptr};
            try {
                // Read first, so that the paint uses what is kept.
                const auto* art = dynamic_cast<const CairoArt*>(drawable.get());
                made.delivery.read = art ? art->keepRead() : nullptr;
                made.delivery.surface = paint();
            } catch (...) {
                made.error = std::current_exception();
            }
            return made;
        },
        urgency);
    orders_.emplace(key, Order{std::move(ticket), urgency});
}

bool RasterOrders::isOnOrder(const Drawable& drawable, Size size) const
{
    return orders_.contains(keyOf(drawable, size));
}

void RasterOrders::withdrawAll()
{
    for (const auto& [key, order] : orders_)
        workers_.withdraw(order.ticket);
    orders_.clear();
    ++generation_;
}

std::vector<RasterOrders::Delivery> RasterOrders::takeDelivered()
{
    return takeIn(workers_.takeDone());
}

std::vector<RasterOrders::Delivery> RasterOrders::awaitNeeded(std::chrono::steady_clock::time_point deadline)
{
    std::vector<RasterWorkers<Made>::TicketPtr> needed;
    for (const auto& [key, order] : orders_) {
        if (order.urgency == Urgency::now)
            needed.push_back(order.ticket);
    }
    if (!needed.empty())
        workers_.waitFor(needed, deadline);
    return takeDelivered();
}

std::vector<RasterOrders::Delivery> RasterOrders::awaitAll()
{
    return takeIn(workers_.takeAll());
}

bool RasterOrders::hasNeeded() const
{
    return std::ranges::any_of(orders_, [](const auto& order) { return order.second.urgency == Urgency::now; });
}

bool RasterOrders::giveBackFreePages()
{
    if (!workers_.isIdle())
        return false;
    workers_.submit(
        [] {
            malloc_trim(0);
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
        Delivery& delivery = made.delivery;
        if (!delivery.drawable || made.generation != generation_)
            continue;
        orders_.erase(keyOf(*delivery.drawable, delivery.size));
        if (delivery.surface)
            delivered.push_back(std::move(delivery));
    }
    if (error)
        std::rethrow_exception(error);
    return delivered;
}

} // namespace lumo
