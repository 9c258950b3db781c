#include "backends/cairo/CairoCanvas.h"

#include <cmath>
#include <optional>

namespace lumo {
namespace {

/// Anything squeezed to less than this many pixels a point cannot be seen, and would upset Cairo.
constexpr double smallestScale = 1e-3;
/// A filled box is at least this many pixels across, so that a thin rule shows on a small screen.
constexpr double hairline = 1;

/// Below this, what is fading in is too faint to be missed for a frame.
constexpr double faintAlpha = 0.5;

/// A box with a downward gradient is filled as flat bands, which costs no more than one flat colour.
constexpr double mostBands = 512;

bool isPlainBox(const Figure& figure, const Matrix& matrix)
{
    return figure.path.isRectangle() && figure.stroke.isNone() && matrix.isUpright();
}

bool runsDownward(const Paint& gradient)
{
    return gradient.spread == Paint::Spread::linear && gradient.angle == 90;
}

Colour colourAt(const Paint& gradient, double offset)
{
    const auto next = std::ranges::lower_bound(gradient.stops, offset, {}, &Paint::Stop::offset);
    if (next == gradient.stops.begin())
        return next->colour;
    const Paint::Stop& last = *std::prev(next);
    if (next == gradient.stops.end())
        return last.colour;
    const double t = (offset - last.offset) / (next->offset - last.offset);
    const auto mix
        = [&](double Colour::*channel) { return std::lerp(last.colour.*channel, next->colour.*channel, t); };
    return {mix(&Colour::red), mix(&Colour::green), mix(&Colour::blue), mix(&Colour::alpha)};
}

/// The pixel that Cairo fills with a colour on a surface of 8 bits a channel: premultiplied, in 16 bits, then
/// cut to 8.
std::uint32_t surfaceColour(const Colour& colour)
{
    const auto bits = [](double value) { return static_cast<std::uint32_t>(value * 0xFFFF + 0.5) >> 8; };
    const auto within = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const double alpha = within(colour.alpha);
    return bits(alpha) << 24 | bits(within(colour.red) * alpha) << 16 | bits(within(colour.green) * alpha) << 8
        | bits(within(colour.blue) * alpha);
}

bool isDegenerate(const Matrix& matrix)
{
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) < smallestScale * smallestScale;
}

/// Boxes on whole pixels take Cairo's fast paths, and leave no seam between neighbours.
void addSnappedBox(cairo_t* cairo, const Rect& box, double thinnest = hairline)
{
    const Point corner{std::round(box.x), std::round(box.y)};
    cairo_rectangle(cairo, corner.x, corner.y, std::max(thinnest, std::round(box.right()) - corner.x),
        std::max(thinnest, std::round(box.bottom()) - corner.y));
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

} // namespace

void CairoCanvas::resize(Size pixels)
{
    surface_.reset(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    cairo_.reset(cairo_create(surface_.get()));
}

void CairoCanvas::beginFrame(double pixelsPerPoint)
{
    rasters_.beginFrame(pixelsPerPoint);
}

void CairoCanvas::endFrame()
{
    rasters_.trim();
    cairo_surface_flush(surface_.get());
    if (const cairo_status_t status = cairo_status(cairo_.get()))
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(status));
}

void CairoCanvas::pushClip(const Rect& pixels)
{
    cairo_save(cairo_.get());
    addSnappedBox(cairo_.get(), pixels);
    cairo_clip(cairo_.get());
}

void CairoCanvas::pushClip(std::span<const Placed<Figure>> outlines)
{
    cairo_t* cairo = cairo_.get();
    cairo_save(cairo);
    for (const auto& [figure, matrix] : outlines) {
        if (figure->path.isRectangle() && matrix.isUpright()) {
            addSnappedBox(cairo, matrix.apply(figure->box), 0);
        } else if (!isDegenerate(matrix)) {
            transform(cairo, matrix);
            addPath(cairo, figure->path);
            cairo_identity_matrix(cairo);
        }
    }
    cairo_clip(cairo);
}

void CairoCanvas::popClip()
{
    cairo_restore(cairo_.get());
}

void CairoCanvas::clear(const Colour& colour)
{
    setColour(cairo_.get(), colour);
    cairo_paint(cairo_.get());
}

bool CairoCanvas::draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
{
    if (isDegenerate(drawable.matrix))
        return true;
    const auto* figure = dynamic_cast<const Figure*>(drawable.content.get());
    bool isFinal = true;
    switch (wayOfDrawing(drawable)) {
    case Way::filled:
        drawFigure(*figure, drawable.matrix, tint, alpha);
        break;
    case Way::banded:
        drawBands(figure->fill, drawable.matrix.apply(figure->box), tint, alpha);
        break;
    case Way::copied:
        isFinal = drawRaster(drawable, tint, alpha);
        break;
    }
    cairo_identity_matrix(cairo_.get());
    return isFinal;
}

void CairoCanvas::drawFigure(
    const Figure& figure, const Matrix& matrix, const ColourTransform& tint, double alpha)
{
    cairo_t* cairo = cairo_.get();
    if (isPlainBox(figure, matrix)) {
        setColour(cairo, shaded(figure.fill.stops.front().colour, tint, alpha));
        addSnappedBox(cairo, matrix.apply(figure.box));
        cairo_fill(cairo);
    } else {
        transform(cairo, matrix);
        paintFigure(cairo, figure, tint, alpha);
    }
}

void CairoCanvas::drawBands(const Paint& gradient, const Rect& box, const ColourTransform& tint, double alpha)
{
    cairo_t* cairo = cairo_.get();
    Point clipFrom;
    Point clipTo;
    cairo_clip_extents(cairo, &clipFrom.x, &clipFrom.y, &clipTo.x, &clipTo.y);
    const double top = std::round(box.y);
    const double bottom = std::round(box.bottom());
    const double band = std::ceil(box.height / mostBands);
    const int first = static_cast<int>(std::clamp((clipFrom.y - top) / band, 0.0, mostBands));
    // Neighbouring bands that come out alike on the surface are filled as one.
    std::optional<Colour> run;
    double runFrom = 0;
    const auto fillRun = [&](double to) {
        if (!run)
            return;
        setColour(cairo, *run);
        addSnappedBox(cairo, {box.x, runFrom, box.width, to - runFrom});
        cairo_fill(cairo);
    };
    double y = top + first * band;
    for (; y < std::min(bottom, clipTo.y); y += band) {
        const Colour colour = shaded(colourAt(gradient, (y + band / 2 - top) / box.height), tint, alpha);
        if (!run || surfaceColour(colour) != surfaceColour(*run)) {
            fillRun(y);
            run = colour;
            runFrom = y;
        }
    }
    fillRun(std::min(y, bottom));
}

void CairoCanvas::prepare(const Placed<Drawable>& drawable)
{
    if (!isDegenerate(drawable.matrix) && wayOfDrawing(drawable) == Way::copied)
        rasters_.prepare(drawable.content, wantedPixels(drawable));
}

bool CairoCanvas::drawRaster(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    const Size wanted = wantedPixels(drawable);
    const auto [raster, isFinal] = rasters_.get(drawable.content, wanted, tint, alpha < faintAlpha);
    if (!raster)
        return false;
    const Size size = sizeOf(raster);

    cairo_t* cairo = cairo_.get();
    if (matrix.isUpright()) {
        const Point corner = matrix.apply(Point{ink.x, ink.y});
        const Rect target{std::round(corner.x), std::round(corner.y), wanted.width, wanted.height};
        paintStretched(cairo, raster, {0, 0, size.width, size.height}, target, alpha);
    } else {
        // The edge of a stretched raster fades out over one of its own pixels, far beyond the drawable's box.
        pushClip(matrix.apply(ink).grown(1));
        transform(cairo, matrix * Matrix{ink.width / size.width, 0, 0, ink.height / size.height, ink.x, ink.y});
        cairo_set_source_surface(cairo, raster, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo, alpha);
        popClip();
    }
    return isFinal;
}

} // namespace lumo
