/*
 * Records a frame as steps and paints them in one go when it ends. draw either stores a fill or
 * asks the raster cache for a picture of the drawable; a raster still in the making leaves an
 * empty step and an entry in awaited_, which endFrame settles before it paints. Each clip is kept
 * both as a step for Cairo and as a box in clips_ that trims the reach of later drawing, so pushes
 * and pops must pair up.
 */
#include "backends/cairo/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lumo {
namespace {

/// Anything squeezed to less than this many pixels a point cannot be seen, and would upset Cairo.
constexpr double smallestScale = 1e-3;
/// Below this, what is fading in is too faint to be missed for a frame.
constexpr double faintAlpha = 0.5;
/// Below this, a drawable changes no pixel by a level.
constexpr double unseenAlpha = 1.0 / 255;

bool isPlainBox(const Figure& figure, const Matrix& matrix)
{
    return figure.path.isRectangle() && figure.stroke.isNone() && matrix.isUpright();
}

bool runsDownward(const Paint& gradient)
{
    return gradient.spread == Paint::Spread::linear && gradient.angle == 90;
}

bool isDegenerate(const Matrix& matrix)
{
    // The determinant is the area in pixels that one square point covers, which holds for turned
    // matrices too. At 0.0005 pixels a point both ways it is 2.5e-7, under the limit of 1e-6.
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) < smallestScale * smallestScale;
}

enum class Way { filled, banded, copied };

/// Flat colour is quicker to fill than to copy, and so is any figure that is turned; the rest is copied.
Way wayOfDrawing(const Placed<Drawable>& drawable)
{
    const auto* figure = dynamic_cast<const Figure*>(drawable.content.get());
    if (figure && (!figure->fill.isGradient() || !drawable.matrix.isUpright()))
        return Way::filled;
    if (figure && isPlainBox(*figure, drawable.matrix) && runsDownward(figure->fill))
        return Way::banded;
    // Left for copying are pictures, text, and upright gradient figures that are not plain boxes
    // or whose gradient does not run straight down.
    return Way::copied;
}

/// The size in pixels of the drawable's ink bounds where it is placed.
Size wantedPixels(const Placed<Drawable>& drawable)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    // These are the lengths of the transformed axes, so turning changes nothing: 100 points at
    // scale 2 want 200 pixels, also when a is 0 and b is 2.
    return wholePixels(ink.width * std::hypot(matrix.a, matrix.b), ink.height * std::hypot(matrix.c, matrix.d));
}

/// The pixels that drawing it may touch.
Rect reachOf(const Placed<Drawable>& drawable)
{
    // Snapped boxes and smoothed edges reach a little beyond the ink.
    return drawable.matrix.apply(drawable.content->inkBounds()).grown(2);
}

/// Whether drawing it copies a raster, which can then be made ahead and kept.
bool isCopiedFromARaster(const Placed<Drawable>& drawable)
{
    return !isDegenerate(drawable.matrix) && wayOfDrawing(drawable) == Way::copied;
}

} // namespace

void CairoCanvas::resize(Size pixels)
{
    surface_.reset(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    cairo_.reset(cairo_create(surface_.get()));
    if (threads_ == PaintThreads::two) {
        lowerBandSurface_.reset(cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(surface_.get()), CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width),
            static_cast<int>(pixels.height), cairo_image_surface_get_stride(surface_.get())));
        lowerBand_.reset(cairo_create(lowerBandSurface_.get()));
    }
    clips_ = {Rect{0, 0, pixels.width, pixels.height}};
}

void CairoCanvas::beginFrame(double pixelsPerPoint)
{
    shortfalls_ = {};
    rasters_.beginFrame(pixelsPerPoint);
}

std::vector<Rect> CairoCanvas::endFrame()
{
    std::vector<Rect> owed = supplyAwaited();
    // Painting lets go of the steps and the rasters they hold, so awaited rasters must be supplied
    // before it, and the cache is trimmed after it.
    steps_.paint(cairo_.get(), lowerBand_.get(), lowerBandThread_);
    rasters_.trim();
    cairo_surface_flush(surface_.get());
    // An error stays with a Cairo context and silences its later calls, so one check at the end
    // covers the frame. The lower band's context is null when one thread paints.
    for (cairo_t* cairo : {cairo_.get(), lowerBand_.get()}) {
        if (const cairo_status_t status = cairo ? cairo_status(cairo) : CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(status));
    }
    return owed;
}

std::vector<Rect> CairoCanvas::supplyAwaited()
{
    std::vector<Rect> owed;
    // A nine-slice's source may come first, and then its slices be ordered.
    while (!awaited_.empty()) {
        rasters_.awaitNeeded();
        std::erase_if(awaited_, [&](const Awaited& awaited) {
            const auto [raster, shown] = rasters_.collect(awaited.drawable, awaited.wanted, awaited.tint);
            if (shown == RasterCache::Shown::onItsWay)
                return false;
            noteShown(shown, *awaited.drawable, awaited.alpha);
            // Without a raster the step stays empty and paints nothing; its box is then owed, as
            // is that of a stale one.
            if (raster)
                steps_.supply(awaited.step, raster);
            if (shown != RasterCache::Shown::sharp)
                owed.push_back(awaited.reach);
            return true;
        });
    }
    return owed;
}

void CairoCanvas::noteShown(RasterCache::Shown shown, const Drawable& drawable, double alpha)
{
    using enum RasterCache::Shown;
    // A raster on its way is not counted yet; supplyAwaited reports it again once its outcome is
    // known, so nothing counts twice.
    if (alpha < unseenAlpha || (shown != leftOut && shown != stale))
        return;
    ++(shown == leftOut ? shortfalls_.leftOut : shortfalls_.stale);
    std::string what;
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(&drawable))
        what = sliced->picture->name();
    else if (const auto* picture = dynamic_cast<const Picture*>(&drawable))
        what = picture->name();
    else
        what = dynamic_cast<const Figure*>(&drawable) ? "figure" : "text";
    shortfalls_.what.push_back(what + (shown == leftOut ? " left out" : " stale"));
}

void CairoCanvas::pushClip(const Rect& pixels)
{
    // The painted clip is snapped to whole pixels, so it can reach past the box: 10.4 to 20.5
    // becomes 10 to 21. The extra pixel keeps such edges within the recorded box.
    clips_.push_back(clips_.back().intersected(pixels.grown(1)));
    steps_.add(steps::ClipToBox{pixels});
}

void CairoCanvas::pushClip(std::span<const Placed<Figure>> outlines)
{
    // The box is repeated unnarrowed, so that popClip has an entry to take off. If every outline
    // is degenerate, the clip has no path and shuts out all drawing until it is popped.
    clips_.push_back(clips_.back());
    steps::ClipToOutlines clip;
    std::ranges::copy_if(outlines, std::back_inserter(clip.outlines),
        [](const Placed<Figure>& outline) { return !isDegenerate(outline.matrix); });
    steps_.add(std::move(clip));
}

void CairoCanvas::popClip()
{
    clips_.pop_back();
    steps_.add(steps::Unclip{});
}

void CairoCanvas::clear(const Colour& colour)
{
    steps_.add(clips_.back(), steps::Clear{colour});
}

bool CairoCanvas::draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
{
    if (isDegenerate(drawable.matrix))
        return true;
    const Rect reach = reachOf(drawable).intersected(clips_.back());
    const Matrix& matrix = drawable.matrix;
    switch (wayOfDrawing(drawable)) {
    case Way::filled: {
        auto figure = std::static_pointer_cast<const Figure>(drawable.content);
        if (isPlainBox(*figure, matrix))
            steps_.add(reach,
                steps::FillBox{
                    matrix.apply(figure->box), shaded(figure->fill.stops.front().colour, tint, alpha)});
        else
            steps_.add(reach, steps::FillFigure{std::move(figure), matrix, tint, alpha});
        return true;
    }
    case Way::banded: {
        auto figure = std::static_pointer_cast<const Figure>(drawable.content);
        // Worked out first, as the figure is moved away in the next statement.
        const Rect box = matrix.apply(figure->box);
        steps_.add(reach, steps::FillBands{std::move(figure), box, tint, alpha});
        return true;
    }
    case Way::copied:
        return drawRaster(drawable, reach, tint, alpha);
    }
    return true;
}

void CairoCanvas::prepare(const Placed<Drawable>& drawable)
{
    if (isCopiedFromARaster(drawable))
        rasters_.prepare(drawable.content, wantedPixels(drawable));
}

void CairoCanvas::keep(const Placed<Drawable>& drawable)
{
    if (isCopiedFromARaster(drawable))
        rasters_.keep(drawable.content, wantedPixels(drawable));
}

bool CairoCanvas::drawRaster(
    const Placed<Drawable>& drawable, const Rect& reach, const ColourTransform& tint, double alpha)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    const Size wanted = wantedPixels(drawable);
    const auto [raster, shown] = rasters_.get(drawable.content, wanted, tint, alpha < faintAlpha);
    const bool isOnItsWay = shown == RasterCache::Shown::onItsWay;
    noteShown(shown, *drawable.content, alpha);
    if (!raster && !isOnItsWay)
        return false;

    // The step is painted at the end of the frame; its own reference keeps the pixels until then,
    // whatever the cache does.
    cairo_surface_t* held = raster ? steps_.hold(raster) : nullptr;
    std::optional<std::size_t> step;
    if (matrix.isUpright()) {
        const Point corner = matrix.apply(Point{ink.x, ink.y});
        // Rounding the corner and keeping the wanted size lets a raster of that size be copied
        // pixel for pixel: a corner at (10.3, 20.6) goes to (10, 21).
        const Rect target{std::round(corner.x), std::round(corner.y), wanted.width, wanted.height};
        step = steps_.add(reach, steps::Copy{held, target, alpha});
    } else {
        step = steps_.add(reach, steps::CopyTurned{held, ink, matrix, alpha});
    }
    // No step comes back when the reach is empty, and then there is nothing to wait for.
    if (isOnItsWay && step)
        awaited_.push_back({*step, drawable.content, wanted, tint, alpha, reach});
    // What is still on its way counts as drawn; endFrame returns its box if it falls short.
    return isOnItsWay || shown == RasterCache::Shown::sharp;
}

} // namespace lumo
