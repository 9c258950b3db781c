#include "backends/cairo/CairoArt.h"

#include <cmath>
#include <numbers>

#include <sys/mman.h>

namespace lumo {
namespace {

constexpr double gradientSamples = 192;

/// A surface this large has pages of its own: the allocator would keep them after it is freed, for a later
/// block that may never come, and a screen's worth of rasters would stay resident after they are let go.
constexpr std::size_t ownPagesFrom = 256 * 1024;

/// Pages mapped for one surface, unmapped with it.
class Pages {
public:
    explicit Pages(std::size_t bytes)
        : bytes_(bytes)
        , data_(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages()
    {
        if (isMapped())
            munmap(data_, bytes_);
    }

    bool isMapped() const { return data_ != MAP_FAILED; }
    unsigned char* data() const { return static_cast<unsigned char*>(data_); }

    static void release(void* pages) { std::unique_ptr<Pages>(static_cast<Pages*>(pages)).reset(); }

private:
    std::size_t bytes_;
    void* data_;
};

const cairo_user_data_key_t pagesKey{};

PatternPtr createGradient(const Paint& paint, const Rect& box)
{
    const Point centre = box.centre();
    if (paint.spread == Paint::Spread::radial) {
        PatternPtr pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        cairo_matrix_t toUnitCircle;
        cairo_matrix_init_scale(&toUnitCircle, 2 / std::max(box.width, 1.0), 2 / std::max(box.height, 1.0));
        cairo_matrix_translate(&toUnitCircle, -centre.x, -centre.y);
        cairo_pattern_set_matrix(pattern.get(), &toUnitCircle);
        return pattern;
    }
    const double angle = paint.angle * std::numbers::pi / 180;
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
    cairo_set_matrix(cairo.get(), &toSamples);
    cairo_set_source(cairo.get(), gradient);
    cairo_paint(cairo.get());

    PatternPtr pattern(cairo_pattern_create_for_surface(samples.get()));
    cairo_pattern_set_matrix(pattern.get(), &toSamples);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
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
    const bool isLarge = std::min(box.width, box.height) > gradientSamples;
    cairo_set_source(cairo, isLarge ? sampled(gradient.get(), box).get() : gradient.get());
}

} // namespace

SurfacePtr createSurface(Size pixels)
{
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(height, 0));
    if (stride < 0 || bytes < ownPagesFrom)
        return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));

    // Fresh pages are zeroed, which is transparent.
    auto pages = std::make_unique<Pages>(bytes);
    if (!pages->isMapped())
        return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    SurfacePtr surface(
        cairo_image_surface_create_for_data(pages->data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    if (cairo_surface_set_user_data(surface.get(), &pagesKey, pages.get(), &Pages::release)
        == CAIRO_STATUS_SUCCESS)
        pages.release();
    else
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    return surface;
}

Size sizeOf(cairo_surface_t* surface)
{
    return {static_cast<double>(cairo_image_surface_get_width(surface)),
        static_cast<double>(cairo_image_surface_get_height(surface))};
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
        cairo_fill_preserve(cairo);
    }
    if (!figure.stroke.isNone()) {
        setPaint(cairo, figure.stroke, figure.box, tint, alpha);
        cairo_set_line_width(cairo, figure.strokeWidth);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    cairo_new_path(cairo);
}

void paintStretched(cairo_t* cairo, cairo_surface_t* source, const Rect& from, const Rect& to, double alpha)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    cairo_save(cairo);
    cairo_rectangle(cairo, to.x, to.y, to.width, to.height);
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
