#pragma once

#include "backends/cairo/CairoArt.h"
#include "backends/cairo/RasterWorkers.h"

#include <map>

namespace lumo {

/// The rasters ordered from the pictures' threads: at most one order for each drawable and size, hastened when
/// a frame comes to need it, withdrawn when the drawable is gone or the display's scale changes, and handed
/// over once made.
class RasterOrders {
public:
    struct Delivery {
        std::shared_ptr<const Drawable> drawable;
        Size size;
        SurfacePtr surface;
        /// The parsed file of a large picture, for the cache to keep while its rasters are in use.
        std::shared_ptr<const void> parsed;
        /// How long the thread took over it, reading the file included.
        double madeInMs = 0;
        /// Made ahead, for a frame to come, rather than for one that asked for it.
        bool isAhead = false;
    };

    RasterOrders() = default;
    RasterOrders(const RasterOrders&) = delete;
    RasterOrders& operator=(const RasterOrders&) = delete;

    /// Orders the raster that `paint` makes, unless it is on order already; then it is hastened to `urgency`.
    void place(const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency,
        std::function<SurfacePtr()> paint);
    bool isOnOrder(const Drawable& drawable, Size size) const;
    /// Withdraws the order of that raster, if there is one, unless a thread has begun it. False when one has:
    /// it is then quicker to wait for it than to make it again.
    bool withdrawUnlessBegun(const Drawable& drawable, Size size);
    /// Withdraws every order, as the display's scale has changed; what is being made already is dropped as it
    /// comes in.
    void withdrawAll();
    /// Withdraws the orders of drawables that nobody holds any more, as those of a screen closed before it was
    /// shown.
    void withdrawUnwanted();

    /// What has come in since the last call.
    std::vector<Delivery> takeDelivered();
    /// Waits until every order placed as needed now has come in, or the deadline has passed.
    std::vector<Delivery> awaitNeeded(std::chrono::steady_clock::time_point deadline);
    /// False when more of the orders needed now wait their turn than there are threads: a frame would mostly
    /// wait for them in vain.
    bool isWorthWaitingFor();
    /// Waits until every order has come in.
    std::vector<Delivery> awaitAll();

    /// Has the allocator give its free pages back to the system, on a picture thread and only when none is
    /// busy: it locks each of its heaps while it walks it, which takes several milliseconds for a large heap.
    /// False, doing nothing, while one is.
    bool giveBackFreePages();

private:
    using Key = std::tuple<const Drawable*, double, double>;
    struct Made {
        Delivery delivery;
        Key key;
        /// Of the order, so that one made for an earlier scale or a drawable since gone is known.
        std::uint64_t serial = 0;
        /// What painting threw: a picture that cannot be drawn is a broken asset.
        std::exception_ptr error;
    };
    struct Order {
        RasterWorkers<Made>::TicketPtr ticket;
        Urgency urgency;
        std::weak_ptr<const Drawable> drawable;
        std::uint64_t serial;
    };

    static Key keyOf(const Drawable& drawable, Size size) { return {&drawable, size.width, size.height}; }
    /// The tickets of the orders placed as needed now.
    std::vector<RasterWorkers<Made>::TicketPtr> neededNow() const;
    std::vector<Delivery> takeIn(std::vector<RasterWorkers<Made>::Done> done);

    std::map<Key, Order> orders_;
    std::uint64_t serial_ = 0;
    /// Two keep a screen's new pictures from queueing behind its largest one.
    static constexpr int pictureThreads = 2;
    /// Last, so that no thread is still at work when the rest goes.
    RasterWorkers<Made> workers_{pictureThreads};
};

} // namespace lumo
