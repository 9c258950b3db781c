#pragma once

#include "backends/cairo/CairoArt.h"

#include <array>

namespace lumo {

/// A box of a sliced picture's source, in its pixels, and the box of the raster that it is stretched over.
struct SliceCell {
    Rect from;
    Rect to;
};

/// The nine cells of a sliced picture, from a source rasterised at its natural size to a raster of `size`, both
/// in whole pixels: the ends of each side keep their lengths, or shrink alike when they cannot.
std::array<SliceCell, 9> sliceCells(const SlicedPicture& sliced, Size source, Size size);

/// A new surface of `size` with each cell of `source` stretched over it as `paintStretched` stretches a box.
SurfacePtr paintSlices(const SlicedPicture& sliced, cairo_surface_t* source, Size size);

} // namespace lumo
