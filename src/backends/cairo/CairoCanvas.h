#pragma once

#include "backends/cairo/RasterCache.h"
#include "platform/ports/Canvas.h"

namespace lumo {

/// A canvas in memory, painted by Cairo.
class CairoCanvas final : public Canvas {
public:
    explicit CairoCanvas(Size pixels, PictureWait wait = PictureWait::always)
        : rasters_(wait)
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
    void drawFigure(const Figure& figure, const Matrix& matrix, const ColourTransform& tint, double alpha);
    void drawBands(const Paint& gradient, const Rect& box, const ColourTransform& tint, double alpha);
    bool drawRaster(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha);

    SurfacePtr surface_;
    CairoPtr cairo_;
    RasterCache rasters_;
};

} // namespace lumo
