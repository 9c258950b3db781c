/*
 * Turns paints, paths and matrices into Cairo calls, and makes, aliases and encodes image
 * surfaces. paintFigure lays down a path and has setPaint choose a source for the fill and then
 * for the stroke: a flat colour, a Cairo gradient, or a small sampled picture of that gradient.
 * Tint and alpha are worked into those colours by shaded, while paintStretched gives its alpha to
 * Cairo as it paints.
 */
#include "backends/cairo/CairoArt.h"

#include <cmath>
#include <numbers>

namespace lumo {
namespace {

constexpr double gradientSamples = 192;

PatternPtr createGradient(const Paint& paint, const Rect& box)
{
    const Point centre = box.centre();
    if (paint.spread == Paint::Spread::radial) {
        PatternPtr pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        cairo_matrix_t toUnitCircle;
        // A pattern's matrix leads from user space to pattern space, and the translation is
        // applied before the scale. A box 100 wide at x 0 has its right edge at (100 - 50) * 2 /
        // 100 = 1, on the circle's rim, so an oblong box gets an ellipse. The floor of 1 keeps an
        // empty box from dividing by zero.
        cairo_matrix_init_scale(&toUnitCircle, 2 / std::max(box.width, 1.0), 2 / std::max(box.height, 1.0));
        cairo_matrix_translate(&toUnitCircle, -centre.x, -centre.y);
        cairo_pattern_set_matrix(pattern.get(), &toUnitCircle);
        return pattern;
    }
    const double angle = paint.angle * std::numbers::pi / 180;
    // Half the box's extent along the gradient's direction, so that the end stops meet its
    // corners. A box of 100 by 50 gives 25 at 90 degrees, from top edge to bottom edge, and about
    // 53 at 45 degrees.
    const double reach = (std::abs(box.width * std::cos(angle)) + std::abs(box.height * std::sin(angle))) / 2;
    const Point half{reach * std::cos(angle), reach * std::sin(angle)};
    return PatternPtr(cairo_pattern_create_linear(
        centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y));
}

/// A small picture of a gradient, set to stretch over the box: far quicker than working out every pixel.
PatternPtr sampled(cairo_pattern_t* gradient, const Rect& box)
{
    cairo_matrix_t toSamples;
    cairo_matrix_init_scale(&toSamples, gradientSamples / box.width, gradientSamples / box.height);
    cairo_matrix_translate(&toSamples, -box.x, -box.y);
    const SurfacePtr samples = createSurface({gradientSamples, gradientSamples});
    const CairoPtr cairo(cairo_create(samples.get()));
    // The same matrix serves twice: the gradient is painted here in the box's own coordinates, and
    // the pattern below is read back through it.
    cairo_set_matrix(cairo.get(), &toSamples);
    cairo_set_source(cairo.get(), gradient);
    cairo_paint(cairo.get());

    PatternPtr pattern(cairo_pattern_create_for_surface(samples.get()));
    cairo_pattern_set_matrix(pattern.get(), &toSamples);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    // Without padding, the filter would blend the outermost samples with transparent pixels and
    // the box's edges would fade.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    return pattern;
}

void setPaint(cairo_t* cairo, const Paint& paint, const Rect& box, const ColourTransform& tint, double alpha)
{

    if (!paint.isGradient()) {
        setColour(cairo, shaded(paint.stops.front().colour, tint, alpha));
        return;
    }
    const PatternPtr gradient = createGradient(paint, box);
    for (const Paint::Stop& stop : paint.stops) {
        const Colour colour = shaded(stop.colour, tint, alpha);
        cairo_pattern_add_color_stop_rgba(
            gradient.get(), stop.offset, colour.red, colour.green, colour.blue, colour.alpha);
    }
    // Both sides must exceed 192: a box of 400 by 100 keeps the exact gradient. Cairo takes its
    // own reference to the source, so the temporary pattern may go when the statement ends.
    const bool isLarge = std::min(box.width, box.height) > gradientSamples;
    cairo_set_source(cairo, isLarge ? sampled(gradient.get(), box).get() : gradient.get());
}

} // namespace

SurfacePtr createSurface(Size pixels)
{
    return SurfacePtr(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
}

Size sizeOf(cairo_surface_t* surface)
{
    return {static_cast<double>(cairo_image_surface_get_width(surface)),
        static_cast<double>(cairo_image_surface_get_height(surface))};
}

SurfacePtr aliasOf(cairo_surface_t* surface)
{
    return SurfacePtr(cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface),
        cairo_image_surface_get_format(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)));
}

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface)
{
    std::vector<std::uint8_t> bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        auto& png = *static_cast<std::vector<std::uint8_t>*>(target);
        png.insert(png.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &bytes))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + cairo_status_to_string(status));
    return bytes;
}

Colour shaded(const Colour& colour, const ColourTransform& tint, double alpha)
{
    Colour result = tint.apply(colour);
    result.alpha *= alpha;
    return result;
}

void transform(cairo_t* cairo, const Matrix& matrix)
{
    // Cairo's fields run xx, yx, xy, yy, x0, y0, which is this same order.
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cairo, &converted);
}

void setColour(cairo_t* cairo, const Colour& colour)
{
    cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, colour.alpha);
}

void addPath(cairo_t* cairo, const Path& path)
{
    for (const auto& [verb, to, first, second] : path.segments()) {
        switch (verb) {
        case Path::Verb::move:
            cairo_move_to(cairo, to.x, to.y);
            break;
        case Path::Verb::line:
            cairo_line_to(cairo, to.x, to.y);
            break;
        case Path::Verb::curve:
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
            break;
        case Path::Verb::close:
            cairo_close_path(cairo);
            break;
        }
    }
}

void paintFigure(cairo_t* cairo, const Figure& figure, const ColourTransform& tint, double alpha)
{
    addPath(cairo, figure.path);
    if (!figure.fill.isNone()) {
        setPaint(cairo, figure.fill, figure.box, tint, alpha);
        // The path is kept for the stroke, which is painted over the fill's edge.
        cairo_fill_preserve(cairo);
    }
    if (!figure.stroke.isNone()) {
        setPaint(cairo, figure.stroke, figure.box, tint, alpha);
        cairo_set_line_width(cairo, figure.strokeWidth);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    // A path left behind would join the next figure's.
    cairo_new_path(cairo);
}

void paintStretched(cairo_t* cairo, cairo_surface_t* source, const Rect& from, const Rect& to, double alpha)
{
    // An empty source would divide by zero below, and a scale of zero puts the context into a
    // lasting error state.
    if (from.isEmpty() || to.isEmpty())
        return;
    cairo_save(cairo);
    cairo_rectangle(cairo, to.x, to.y, to.width, to.height);
    // A padded source has no end, so the clip is what confines it; it is set while `to` is still
    // in the caller's coordinates.
    cairo_clip(cairo);
    cairo_translate(cairo, to.x, to.y);
    cairo_scale(cairo, to.width / from.width, to.height / from.height);
    cairo_set_source_surface(cairo, source, -from.x, -from.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

} // namespace lumo
