#include "backends/cairo/CairoCanvas.h"

#include <cmath>

namespace lumo {
namespace {

/// Anything squeezed to less than this many pixels a point cannot be seen, and would upset Cairo.
constexpr double smallestScale = 1e-3;

bool isDegenerate(const Matrix& matrix)
{
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) < smallestScale * smallestScale;
}

/// Boxes on whole pixels take Cairo's fast paths, and leave no seam between neighbours.
void addSnappedBox(cairo_t* cairo, const Rect& box)
{
    const Point corner{std::round(box.x), std::round(box.y)};
    cairo_rectangle(cairo, corner.x, corner.y, std::max(1.0, std::round(box.right()) - corner.x),
        std::max(1.0, std::round(box.bottom()) - corner.y));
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
            addSnappedBox(cairo, matrix.apply(figure->box));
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

void CairoCanvas::draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
{
    if (isDegenerate(drawable.matrix))
        return;
    // Flat colour is quicker to fill than to copy; gradients, text and pictures are the other way round.
    const auto* figure = dynamic_cast<const Figure*>(drawable.content.get());
    if (figure && !figure->fill.isGradient())
        drawFigure(*figure, drawable.matrix, tint, alpha);
    else
        drawRaster(drawable, tint, alpha);
    cairo_identity_matrix(cairo_.get());
}

void CairoCanvas::drawFigure(
    const Figure& figure, const Matrix& matrix, const ColourTransform& tint, double alpha)
{
    cairo_t* cairo = cairo_.get();
    if (figure.path.isRectangle() && figure.stroke.isNone() && matrix.isUpright()) {
        Colour colour = tint.apply(figure.fill.stops.front().colour);
        colour.alpha *= alpha;
        setColour(cairo, colour);
        addSnappedBox(cairo, matrix.apply(figure.box));
        cairo_fill(cairo);
    } else {
        transform(cairo, matrix);
        paintFigure(cairo, figure, tint, alpha);
    }
}

void CairoCanvas::drawRaster(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
{
    const Matrix& matrix = drawable.matrix;
    const Rect ink = drawable.content->inkBounds();
    const Size wanted
        = wholePixels(ink.width * std::hypot(matrix.a, matrix.b), ink.height * std::hypot(matrix.c, matrix.d));
    cairo_surface_t* raster = rasters_.get(drawable.content, wanted, tint);
    const Size size = sizeOf(raster);

    Rect target = ink;
    if (matrix.isUpright()) {
        const Point corner = matrix.apply(Point{ink.x, ink.y});
        target = {std::round(corner.x), std::round(corner.y), wanted.width, wanted.height};
    } else {
        transform(cairo_.get(), matrix);
    }
    paintStretched(cairo_.get(), raster, {0, 0, size.width, size.height}, target, alpha);
}

} // namespace lumo
