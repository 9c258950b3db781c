#pragma once

#include "backends/cairo/CairoArt.h"

#include <chrono>
#include <unordered_map>

namespace lumo {

/// Keeps drawables as pixels, within a memory budget, so that drawing one is a copy.
///
/// A drawable is rasterised at the size at which it is shown. While that size keeps changing, the nearest
/// raster is handed out to be stretched, and a sharp one is made once the size has held for two frames.
class RasterCache {
public:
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
    Pixels get(const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint);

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
    };

    Entry& entryOf(const std::shared_ptr<const Drawable>& drawable);
    cairo_surface_t* pixels(Raster& raster, const ColourTransform& tint) const;
    /// The size at which the drawable is best rasterised when it stays at the wanted one.
    Size bestSize(const Drawable& drawable, Size wanted) const;
    Size naturalSize(const Drawable& drawable) const;
    /// The size of the raster to use now, which may have to be made.
    Size sizeForNow(Entry& entry, const Drawable& drawable, Size best) const;
    static Raster* nearest(Entry& entry, Size size);
    Raster& exactly(Entry& entry, const Drawable& drawable, Size size);
    SurfacePtr rasterise(const Drawable& drawable, Size size);
    void paintSlices(cairo_t* cairo, const SlicedPicture& sliced, Size size);

    std::unordered_map<const Drawable*, Entry> entries_;
    std::uint64_t frame_ = 0;
    double pixelsPerPoint_ = 0;
    /// How much more of this frame may go on rasterising.
    std::chrono::steady_clock::duration timeLeft_{};
};

/// A size rounded to whole pixels, at least one each way.
Size wholePixels(double width, double height);

} // namespace lumo
