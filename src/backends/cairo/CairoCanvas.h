#pragma once

#include "backends/cairo/FrameSteps.h"
#include "backends/cairo/RasterCache.h"
#include "platform/ports/Canvas.h"

namespace lumo {

/// Whether a frame that blends many pixels is painted in two bands at once.
enum class PaintThreads { one, two };

/// A canvas in memory, painted by Cairo at the end of each frame.
class CairoCanvas final : public Canvas {
public:
    explicit CairoCanvas(
        Size pixels, PictureWait wait = PictureWait::always, PaintThreads threads = PaintThreads::two)
        : threads_(threads)
        , rasters_(wait)
    {
        resize(pixels);
    }

    /// Starts on a new, black surface.
    void resize(Size pixels);
    /// 32-bit pixels, 0x00RRGGBB.
    cairo_surface_t* surface() const { return surface_.get(); }

    Size size() const override { return sizeOf(surface_.get()); }
    void beginFrame(double pixelsPerPoint) override;
    void endFrame() override;
    void pushClip(const Rect& pixels) override;
    void pushClip(std::span<const Placed<Figure>> outlines) override;
    void popClip() override;
    void clear(const Colour& colour) override;
    bool draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha) override;
    void prepare(const Placed<Drawable>& drawable) override;
    /// Waits for the pictures in the making, which the next paint will then show.
    void settle() { rasters_.settle(); }

private:
    bool drawRaster(
        const Placed<Drawable>& drawable, const Rect& reach, const ColourTransform& tint, double alpha);

    const PaintThreads threads_;
    SurfacePtr surface_;
    CairoPtr cairo_;
    /// Over the same pixels, for the band that is painted beside this thread.
    SurfacePtr besideSurface_;
    CairoPtr beside_;
    /// The boxes that the clips keep painting within, outermost first.
    std::vector<Rect> clips_;
    FrameSteps steps_;
    RasterCache rasters_;
    /// Last, so that it stops before what it paints with goes.
    RasterWorkers<bool> besideThread_{1};
};

} // namespace lumo
