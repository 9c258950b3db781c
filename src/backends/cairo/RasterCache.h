#pragma once

#include "backends/cairo/CairoArt.h"
#include "backends/cairo/RasterWorkers.h"

#include <chrono>
#include <unordered_map>

namespace lumo {

/// Whether a frame waits for the pictures that are being made for it, which makes every paint the same from
/// run to run, or goes on without them and shows them in a later frame.
enum class PictureWait { always, never };

/// Keeps drawables as pixels, within a memory budget, so that drawing one is a copy.
///
/// A drawable is rasterised at the size at which it is shown. While that size keeps changing, the nearest
/// raster is handed out to be stretched, and a sharp one is made once the size has held for two frames.
/// Pictures that may be painted on any thread are rasterised on threads of their own; until one is there,
/// its nearest raster is handed out, or nothing.
class RasterCache {
public:
    explicit RasterCache(PictureWait wait);

    void beginFrame(double pixelsPerPoint);
    /// Frees the rasters of drawables that are gone, then, while over the budget, the large and long unused.
    void trim();

    struct Pixels {
        /// Of the drawable's ink bounds, at the wanted size or near it; valid until the next trim. Null for a
        /// new picture when this frame has spent its time on others.
        cairo_surface_t* surface;
        /// False when asking again in a later frame will give something better.
        bool isFinal;
    };
    /// A text that is still faint, as it is while it fades in, may be left for a later frame once this one has
    /// spent its time on rasters.
    Pixels get(const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint,
        bool isFaint);
    /// Begins making the raster that `get` will want for that size, where that costs this thread nothing.
    void prepare(const std::shared_ptr<const Drawable>& drawable, Size wanted);
    /// Waits for every raster in the making and takes them in.
    void settle();

private:
    struct Raster {
        SurfacePtr plain;
        SurfacePtr tinted;
        ColourTransform tint;
        std::uint64_t usedOn = 0;
    };
    struct Entry {
        /// Also keeps the address, which is the key, from being used again.
        std::weak_ptr<const Drawable> drawable;
        std::vector<Raster> rasters;
        /// The last size that had to be stretched, and the frame that first asked for it.
        Size stretchedTo;
        std::uint64_t stretchedOn = 0;
        /// The sizes being made on other threads.
        std::vector<Size> making;
        /// What the drawable read to be painted, kept while its rasters are in use.
        std::shared_ptr<const void> read;
    };
    struct Made {
        std::shared_ptr<const Drawable> drawable;
        Size size;
        SurfacePtr surface;
        std::shared_ptr<const void> read;
        /// Rasters of another display scale are thrown away.
        std::uint64_t generation = 0;
    };

    Entry& entryOf(const std::shared_ptr<const Drawable>& drawable);
    cairo_surface_t* pixels(Raster& raster, const ColourTransform& tint) const;
    /// The size at which the drawable is best rasterised when it stays at the wanted one.
    Size bestSize(const Drawable& drawable, Size wanted) const;
    Size naturalSize(const Drawable& drawable) const;
    /// The size of the raster to use now, which may have to be made.
    Size sizeForNow(Entry& entry, const Drawable& drawable, Size best) const;
    static Raster* nearest(Entry& entry, Size size);
    static Raster* exactly(Entry& entry, Size size);
    /// The raster of exactly that size, made now or begun elsewhere; null while it is on its way, or when this
    /// frame has no time left for it.
    Raster* ready(Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, bool isFaint);
    /// Has `paint` make the raster on the pictures' threads, and gives what `ready` gives.
    Raster* elsewhere(Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size,
        std::function<SurfacePtr()> paint);
    /// What `ready` gives for a raster that is on its way.
    Raster* arrived(Entry& entry, Size size);
    static bool isMaking(const Entry& entry, Size size);
    /// Unless it is being made already.
    void beginElsewhere(Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size,
        std::function<SurfacePtr()> paint);
    void takeIn(std::vector<RasterWorkers<Made>::Done> made);

    const PictureWait wait_;
    std::unordered_map<const Drawable*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    double pixelsPerPoint_ = 0;
    /// How much more of this frame may go on rasterising.
    std::chrono::steady_clock::duration timeLeft_{};
    /// Two keep a screen's new pictures from queueing behind its largest one.
    static constexpr int pictureThreads = 2;
    /// Last, so that no thread is still at work when the rest goes.
    RasterWorkers<Made> workers_{pictureThreads};
};

/// A size rounded to whole pixels, at least one each way.
Size wholePixels(double width, double height);

} // namespace lumo
