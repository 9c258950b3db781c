#pragma once

#include "backends/cairo/CairoArt.h"

#include <unordered_map>

namespace lumo {

/// Keeps drawables as pixels, within a memory budget, so that drawing one is a copy.
///
/// A drawable is rasterised at the size at which it is shown. While that size keeps changing, the nearest
/// raster is handed out to be stretched, and a sharp one is made once the size has held for two frames.
class RasterCache {
public:
    void beginFrame(double pixelsPerPoint);
    /// Frees the rasters of drawables that are gone, then the longest unused while over the budget.
    void trim();

    /// The pixels of a drawable's ink bounds, of the wanted size or near it; valid until the next trim.
    cairo_surface_t* get(
        const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint);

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

    Raster& choose(Entry& entry, const Drawable& drawable, Size wanted);
    Raster& exactly(Entry& entry, const Drawable& drawable, Size size);
    SurfacePtr rasterise(const Drawable& drawable, Size size);
    void paintSlices(cairo_t* cairo, const SlicedPicture& sliced, Size size);

    std::unordered_map<const Drawable*, Entry> entries_;
    std::uint64_t frame_ = 0;
    double pixelsPerPoint_ = 1;
};

/// A size rounded to whole pixels, at least one each way.
Size wholePixels(double width, double height);

} // namespace lumo
