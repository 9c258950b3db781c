#include "backends/cairo/FrameSteps.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace lumo {
namespace {

/// A filled box is at least this many pixels across, so that a thin rule shows on a small screen.
constexpr double hairline = 1;
/// A gradient is filled in at most this many bands.
constexpr double mostBands = 512;

/// A frame that blends fewer pixels than its canvas holds is over sooner than it takes to hand half of it over.
constexpr double sharedFromCanvases = 1;
/// Setting up a drawing step, however few pixels it touches, takes about as long as blending this many.
constexpr double pixelsPerStep = 16000;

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

/// Boxes on whole pixels take Cairo's fast paths, and leave no seam between neighbours.
void addSnappedBox(cairo_t* cairo, const Rect& box, double thinnest = hairline)
{
    const Point corner{std::round(box.x), std::round(box.y)};
    cairo_rectangle(cairo, corner.x, corner.y, std::max(thinnest, std::round(box.right()) - corner.x),
        std::max(thinnest, std::round(box.bottom()) - corner.y));
}

/// Paints a step on one band's context.
struct Painter {
    cairo_t* cairo;
    Sources& sources;

    void operator()(const steps::ClipToBox& step) const
    {
        cairo_save(cairo);
        addSnappedBox(cairo, step.pixels);
        cairo_clip(cairo);
    }

    void operator()(const steps::ClipToOutlines& step) const
    {
        cairo_save(cairo);
        for (const auto& [figure, matrix] : step.outlines) {
            if (figure->path.isRectangle() && matrix.isUpright()) {
                addSnappedBox(cairo, matrix.apply(figure->box), 0);
            } else {
                transform(cairo, matrix);
                addPath(cairo, figure->path);
                cairo_identity_matrix(cairo);
            }
        }
        cairo_clip(cairo);
    }

    void operator()(const steps::Unclip&) const { cairo_restore(cairo); }

    void operator()(const steps::Clear& step) const
    {
        setColour(cairo, step.colour);
        cairo_paint(cairo);
    }

    void operator()(const steps::FillBox& step) const
    {
        setColour(cairo, step.colour);
        addSnappedBox(cairo, step.pixels);
        cairo_fill(cairo);
    }

    void operator()(const steps::FillFigure& step) const
    {
        transform(cairo, step.matrix);
        paintFigure(cairo, *step.figure, step.tint, step.alpha);
        cairo_identity_matrix(cairo);
    }

    void operator()(const steps::FillBands& step) const
    {
        const Paint& gradient = step.figure->fill;
        const Rect& box = step.pixels;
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
            const Colour colour
                = shaded(colourAt(gradient, (y + band / 2 - top) / box.height), step.tint, step.alpha);
            if (!run || surfaceColour(colour) != surfaceColour(*run)) {
                fillRun(y);
                run = colour;
                runFrom = y;
            }
        }
        fillRun(std::min(y, bottom));
    }

    void operator()(const steps::Copy& step) const
    {
        if (!step.raster)
            return;
        const Size size = sizeOf(step.raster);
        paintStretched(cairo, sources(step.raster), {0, 0, size.width, size.height}, step.pixels, step.alpha);
    }

    void operator()(const steps::CopyTurned& step) const
    {
        if (!step.raster)
            return;
        const Size size = sizeOf(step.raster);
        const Rect& ink = step.ink;
        // The edge of a stretched raster fades out over one of its own pixels, far beyond the drawable's box.
        cairo_save(cairo);
        addSnappedBox(cairo, step.matrix.apply(ink).grown(1));
        cairo_clip(cairo);
        transform(
            cairo, step.matrix * Matrix{ink.width / size.width, 0, 0, ink.height / size.height, ink.x, ink.y});
        cairo_set_source_surface(cairo, sources(step.raster), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo, step.alpha);
        cairo_restore(cairo);
    }
};

} // namespace

cairo_surface_t* Sources::operator()(cairo_surface_t* raster)
{
    if (!isBeside_)
        return raster;
    SurfacePtr& own = own_[raster];
    if (!own)
        own = aliasOf(raster);
    return own.get();
}

std::optional<std::size_t> FrameSteps::add(const Rect& pixels, Step step)
{
    if (pixels.isEmpty())
        return std::nullopt;
    work_ += pixels.width * pixels.height + pixelsPerStep;
    steps_.push_back({pixels, std::move(step)});
    return steps_.size() - 1;
}

void FrameSteps::supply(std::size_t place, cairo_surface_t* raster)
{
    std::visit(
        [this, raster](auto& step) {
            if constexpr (requires { step.raster; })
                step.raster = hold(raster);
        },
        steps_.at(place).step);
}

cairo_surface_t* FrameSteps::hold(cairo_surface_t* surface)
{
    return held_.emplace_back(cairo_surface_reference(surface)).get();
}

void FrameSteps::paint(cairo_t* cairo, cairo_t* lowerBand, RasterWorkers<bool>& thread)
{
    const Size canvas = sizeOf(cairo_get_target(cairo));
    const int height = static_cast<int>(canvas.height);
    std::optional<int> split = lowerBand ? splitRow(canvas) : std::nullopt;
    if (split) {
        try {
            thread.submit([&, top = *split] {
                Sources sources(true);
                paintRows(lowerBand, top, height, sources);
                cairo_surface_flush(cairo_get_target(lowerBand));
                return true;
            });
        } catch (const std::system_error&) {
            // Without its thread, the frame is painted whole on this one.
            split.reset();
        }
    }
    // The other band uses the steps until it is done, whatever happens to this one.
    std::exception_ptr failure;
    try {
        Sources sources(false);
        if (split) {
            paintRows(cairo, 0, *split, sources);
        } else {
            for (const Entry& entry : steps_)
                std::visit(Painter{cairo, sources}, entry.step);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (split) {
        for (const auto& done : thread.takeAll()) {
            if (done.error)
                failure = done.error;
        }
        cairo_surface_mark_dirty(cairo_get_target(cairo));
    }
    steps_.clear();
    held_.clear();
    work_ = 0;
    if (failure)
        std::rethrow_exception(failure);
}

std::optional<int> FrameSteps::splitRow(Size canvas) const
{
    if (work_ < canvas.width * canvas.height * sharedFromCanvases)
        return std::nullopt;
    // How much wider the pixels to blend grow, and then narrow, at each row, and the setting up of steps that
    // begin there.
    const auto rows = static_cast<std::size_t>(canvas.height);
    std::vector<double> widening(rows + 1);
    std::vector<double> setUp(rows);
    const Rect whole{0, 0, canvas.width, canvas.height};
    double total = 0;
    for (const Entry& entry : steps_) {
        if (!entry.pixels)
            continue;
        const Rect box = entry.pixels->intersected(whole);
        if (box.isEmpty())
            continue;
        const auto top = static_cast<std::size_t>(std::floor(box.y));
        const auto bottom = static_cast<std::size_t>(std::ceil(box.bottom()));
        widening[top] += box.width;
        widening[bottom] -= box.width;
        setUp[top] += pixelsPerStep;
        total += box.width * static_cast<double>(bottom - top) + pixelsPerStep;
    }
    double width = 0;
    double above = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        if (above >= total / 2)
            return row == 0 ? std::nullopt : std::optional(static_cast<int>(row));
        width += widening[row];
        above += width + setUp[row];
    }
    return std::nullopt;
}

void FrameSteps::paintRows(cairo_t* cairo, int top, int bottom, Sources& sources) const
{
    const double width = sizeOf(cairo_get_target(cairo)).width;
    const Rect band{0, static_cast<double>(top), width, static_cast<double>(bottom - top)};
    cairo_save(cairo);
    cairo_rectangle(cairo, band.x, band.y, band.width, band.height);
    cairo_clip(cairo);
    for (const Entry& entry : steps_) {
        if (!entry.pixels || entry.pixels->overlaps(band))
            std::visit(Painter{cairo, sources}, entry.step);
    }
    cairo_restore(cairo);
}

} // namespace lumo
