#pragma once

#include "backends/cairo/FrameSteps.h"
#include "backends/cairo/RasterCache.h"
#include "platform/ports/Canvas.h"

namespace lumo {

/// Whether a frame that blends many pixels is painted in two bands at once.
enum class PaintThreads { one, two };

/// What the last frame showed short of its scene: drawables that it left out, and drawables stretched from a
/// raster of another size though they neither grew nor shrank. Only what has alpha enough to be seen counts.
struct Shortfalls {
    int leftOut = 0;
    int stale = 0;
    /// A word for each: a picture's name, or what kind of drawable it is.
    std::vector<std::string> what;

    bool isWhole() const { return leftOut == 0 && stale == 0; }
};

/// Holds back a frame that shows less than its scene, so that the frame before stays on the screen, for a frame
/// or two at most: what it lacks has mostly come by the next. The game goes on meanwhile, as it does when a
/// frame is slow. A new or resized canvas has no frame before it to leave on the screen, and may hold back its
/// first frames for longer, as all its pictures are made at once.
class FrameHold {
public:
    /// Whether to show the frame just painted. What a frame held back painted is shown with the next.
    bool shows(const Shortfalls& shortfalls)
    {
        if (shortfalls.isWhole() || held_ == (hasShown_ ? mostHeld : mostHeldFirst)) {
            held_ = 0;
            hasShown_ = true;
            return true;
        }
        ++held_;
        return false;
    }
    /// The canvas starts afresh.
    void restart() { hasShown_ = false; }

private:
    static constexpr int mostHeld = 2;
    /// Two seconds.
    static constexpr int mostHeldFirst = 64;
    int held_ = 0;
    bool hasShown_ = false;
};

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
    std::vector<Rect> endFrame() override;
    void pushClip(const Rect& pixels) override;
    void pushClip(std::span<const Placed<Figure>> outlines) override;
    void popClip() override;
    void clear(const Colour& colour) override;
    bool draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha) override;
    void prepare(const Placed<Drawable>& drawable) override;
    void keep(const Placed<Drawable>& drawable) override;
    /// Waits for the pictures in the making, which the next paint will then show.
    void settle() { rasters_.settle(); }
    /// The host is about to sleep; `nowMs` is its clock.
    void rest(double nowMs) { rasters_.rest(nowMs); }
    const Shortfalls& shortfalls() const { return shortfalls_; }

private:
    /// A drawable whose raster is on its way, with the step that waits for it.
    struct Awaited {
        std::size_t step;
        std::shared_ptr<const Drawable> drawable;
        Size wanted;
        ColourTransform tint;
        double alpha;
        Rect reach;
    };

    bool drawRaster(
        const Placed<Drawable>& drawable, const Rect& reach, const ColourTransform& tint, double alpha);
    /// Gives the awaited steps what has come, and the boxes of those that are still short.
    std::vector<Rect> supplyAwaited();
    void noteShown(RasterCache::Shown shown, const Drawable& drawable, double alpha);

    const PaintThreads threads_;
    SurfacePtr surface_;
    CairoPtr cairo_;
    /// Over the same pixels, for the lower band of a frame, painted on a thread of its own.
    SurfacePtr lowerBandSurface_;
    CairoPtr lowerBand_;
    /// The boxes that the clips keep painting within, outermost first.
    std::vector<Rect> clips_;
    FrameSteps steps_;
    std::vector<Awaited> awaited_;
    Shortfalls shortfalls_;
    RasterCache rasters_;
    /// Last, so that it stops before what it paints with goes.
    RasterWorkers<bool> lowerBandThread_{1};
};

} // namespace lumo
