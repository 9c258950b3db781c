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
    return Way::copied;
}

/// The size in pixels of the drawable's ink bounds where it is placed.
Size wantedPixels(const Placed<Drawable>& drawable)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    return wholePixels(ink.width * std::hypot(matrix.a, matrix.b), ink.height * std::hypot(matrix.c, matrix.d));
}

/// The pixels that drawing it may touch.
Rect reachOf(const Placed<Drawable>& drawable)
{
    // Snapped boxes and smoothed edges reach a little beyond the ink.
    return drawable.matrix.apply(drawable.content->inkBounds()).grown(2);
}

} // namespace

void CairoCanvas::resize(Size pixels)
{
    surface_.reset(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    cairo_.reset(cairo_create(surface_.get()));
    if (threads_ == PaintThreads::two) {
        besideSurface_.reset(cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface_.get()),
            CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
            cairo_image_surface_get_stride(surface_.get())));
        beside_.reset(cairo_create(besideSurface_.get()));
    }
    clips_ = {Rect{0, 0, pixels.width, pixels.height}};
}

void CairoCanvas::beginFrame(double pixelsPerPoint)
{
    rasters_.beginFrame(pixelsPerPoint);
}

void CairoCanvas::endFrame()
{
    steps_.paint(cairo_.get(), beside_.get(), besideThread_);
    rasters_.trim();
    cairo_surface_flush(surface_.get());
    for (cairo_t* cairo : {cairo_.get(), beside_.get()}) {
        if (const cairo_status_t status = cairo ? cairo_status(cairo) : CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(status));
    }
}

void CairoCanvas::pushClip(const Rect& pixels)
{
    clips_.push_back(clips_.back().intersected(pixels.grown(1)));
    steps_.add(steps::ClipToBox{pixels});
}

void CairoCanvas::pushClip(std::span<const Placed<Figure>> outlines)
{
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
    if (!isDegenerate(drawable.matrix) && wayOfDrawing(drawable) == Way::copied)
        rasters_.prepare(drawable.content, wantedPixels(drawable));
}

bool CairoCanvas::drawRaster(
    const Placed<Drawable>& drawable, const Rect& reach, const ColourTransform& tint, double alpha)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    const Size wanted = wantedPixels(drawable);
    const auto [raster, isFinal] = rasters_.get(drawable.content, wanted, tint, alpha < faintAlpha);
    if (!raster)
        return false;

    if (matrix.isUpright()) {
        const Point corner = matrix.apply(Point{ink.x, ink.y});
        const Rect target{std::round(corner.x), std::round(corner.y), wanted.width, wanted.height};
        steps_.add(reach, steps::Copy{steps_.hold(raster), target, alpha});
    } else {
        steps_.add(reach, steps::CopyTurned{steps_.hold(raster), ink, matrix, alpha});
    }
    return isFinal;
}

} // namespace lumo
