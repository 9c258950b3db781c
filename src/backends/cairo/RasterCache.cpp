#include "backends/cairo/RasterCache.h"

#include <array>
#include <cmath>
#include <span>

namespace lumo {
namespace {

/// The budget is this many stages' worth of pixels at the display's scale, within fixed limits.
constexpr double budgetPerScaleSquared = 8 * 640 * 960;
constexpr double smallestBudget = 4e6;
constexpr double largestBudget = 14e6;
/// How far a raster may be stretched and shrunk before it looks soft or ragged.
constexpr double mostStretch = 1.25;
constexpr double mostShrink = 2.2;
/// A drawable blown up beyond both of these is a backdrop, and may be soft.
constexpr double backdropZoom = 1.5;
constexpr double backdropArea = 640 * 640;

double area(Size size)
{
    return size.width * size.height;
}

double pixelsOf(const SurfacePtr& surface)
{
    return surface ? area(sizeOf(surface.get())) : 0;
}

std::span<std::uint32_t> pixelData(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
        static_cast<std::size_t>(area(sizeOf(surface)))};
}

SurfacePtr tintedCopy(cairo_surface_t* source, const ColourTransform& tint)
{
    SurfacePtr copy = createSurface(sizeOf(source));
    std::ranges::transform(pixelData(source), pixelData(copy.get()).begin(), [&tint](std::uint32_t pixel) {
        // The channels are premultiplied, so the offsets are scaled by the pixel's alpha.
        const double alpha = pixel >> 24;
        const auto channel = [&](int shift, double multiplier, double offset) {
            const double value = (pixel >> shift & 0xFF) * multiplier + offset * alpha / 255;
            return static_cast<std::uint32_t>(std::clamp(value + 0.5, 0.0, alpha)) << shift;
        };
        return (pixel & 0xFF000000) | channel(16, tint.redMultiplier, tint.redOffset)
            | channel(8, tint.greenMultiplier, tint.greenOffset)
            | channel(0, tint.blueMultiplier, tint.blueOffset);
    });
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

/// Where a side of `length` is cut so that its ends keep their lengths, or shrink alike when they cannot.
std::array<double, 4> cuts(double length, double head, double tail)
{
    const double squeeze = head + tail > length ? length / (head + tail) : 1;
    return {0, std::round(head * squeeze), length - std::round(tail * squeeze), length};
}

} // namespace

Size wholePixels(double width, double height)
{
    return {std::max(1.0, std::round(width)), std::max(1.0, std::round(height))};
}

void RasterCache::beginFrame(double pixelsPerPoint)
{
    if (pixelsPerPoint != pixelsPerPoint_)
        entries_.clear();
    pixelsPerPoint_ = pixelsPerPoint;
    ++frame_;
}

void RasterCache::trim()
{
    std::erase_if(entries_, [](const auto& entry) { return entry.second.drawable.expired(); });

    std::vector<std::pair<std::uint64_t, double>> uses;
    double excess
        = -std::clamp(budgetPerScaleSquared * pixelsPerPoint_ * pixelsPerPoint_, smallestBudget, largestBudget);
    for (const auto& [drawable, entry] : entries_) {
        for (const Raster& raster : entry.rasters)
            excess += uses.emplace_back(raster.usedOn, pixelsOf(raster.plain) + pixelsOf(raster.tinted)).second;
    }
    if (excess <= 0)
        return;

    std::ranges::sort(uses);
    std::uint64_t keepFrom = 0;
    for (auto use = uses.begin(); use != uses.end() && excess > 0; ++use) {
        keepFrom = std::min(use->first + 1, frame_);
        excess -= use->second;
    }
    for (auto& [drawable, entry] : entries_)
        std::erase_if(entry.rasters, [keepFrom](const Raster& raster) { return raster.usedOn < keepFrom; });
}

cairo_surface_t* RasterCache::get(
    const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint)
{
    Entry& entry = entries_[drawable.get()];
    if (entry.drawable.expired())
        entry = {drawable, {}, {}, 0};
    Raster& raster = choose(entry, *drawable, wanted);
    raster.usedOn = frame_;
    if (tint == ColourTransform{})
        return raster.plain.get();
    if (!raster.tinted || raster.tint != tint) {
        raster.tinted = tintedCopy(raster.plain.get(), tint);
        raster.tint = tint;
    }
    return raster.tinted.get();
}

RasterCache::Raster& RasterCache::choose(Entry& entry, const Drawable& drawable, Size wanted)
{
    const Rect ink = drawable.inkBounds();
    const Size natural = wholePixels(ink.width * pixelsPerPoint_, ink.height * pixelsPerPoint_);
    const bool isBackdrop = area(wanted) > area(natural) * backdropZoom * backdropZoom
        && area(wanted) > backdropArea * pixelsPerPoint_ * pixelsPerPoint_;
    if (isBackdrop)
        return exactly(entry, drawable, natural);
    if (entry.rasters.empty())
        return exactly(entry, drawable, wanted);

    const auto ratio
        = [wanted](const Raster& raster) { return std::sqrt(pixelsOf(raster.plain) / area(wanted)); };
    const auto isExact = [wanted](const Raster& raster) { return sizeOf(raster.plain.get()) == wanted; };
    const bool hasSettled = entry.stretchedTo == wanted && entry.stretchedOn != frame_;
    if (hasSettled || std::ranges::any_of(entry.rasters, isExact))
        return exactly(entry, drawable, wanted);
    entry.stretchedTo = wanted;
    entry.stretchedOn = frame_;

    Raster& nearest = *std::ranges::min_element(
        entry.rasters, {}, [&](const Raster& raster) { return std::abs(std::log(ratio(raster))); });
    if (ratio(nearest) >= 1 / mostStretch && ratio(nearest) <= mostShrink)
        return nearest;
    // Something that grows most likely comes to rest at its natural size.
    const bool naturalServes = area(wanted) <= area(natural) * mostStretch * mostStretch
        && area(wanted) * mostShrink * mostShrink >= area(natural);
    return exactly(entry, drawable, naturalServes ? natural : wanted);
}

RasterCache::Raster& RasterCache::exactly(Entry& entry, const Drawable& drawable, Size size)
{
    const auto found = std::ranges::find(
        entry.rasters, size, [](const Raster& raster) { return sizeOf(raster.plain.get()); });
    return found != entry.rasters.end()
        ? *found
        : entry.rasters.emplace_back(Raster{rasterise(drawable, size), nullptr, {}, frame_});
}

SurfacePtr RasterCache::rasterise(const Drawable& drawable, Size size)
{
    SurfacePtr surface = createSurface(size);
    const CairoPtr cairo(cairo_create(surface.get()));
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(&drawable)) {
        paintSlices(cairo.get(), *sliced, size);
        return surface;
    }

    const Rect ink = drawable.inkBounds();
    cairo_scale(cairo.get(), size.width / ink.width, size.height / ink.height);
    cairo_translate(cairo.get(), -ink.x, -ink.y);
    if (const auto* figure = dynamic_cast<const Figure*>(&drawable))
        paintFigure(cairo.get(), *figure, {}, 1);
    else
        dynamic_cast<const CairoArt&>(drawable).paint(cairo.get());
    return surface;
}

void RasterCache::paintSlices(cairo_t* cairo, const SlicedPicture& sliced, Size size)
{
    const Size natural = sliced.picture->size();
    const Rect& grid = sliced.grid;
    cairo_surface_t* source = get(
        sliced.picture, wholePixels(natural.width * pixelsPerPoint_, natural.height * pixelsPerPoint_), {});

    const auto columns = [&](double pixels, double points) {
        return cuts(pixels, grid.x * pixels / points, (natural.width - grid.right()) * pixels / points);
    };
    const auto rows = [&](double pixels, double points) {
        return cuts(pixels, grid.y * pixels / points, (natural.height - grid.bottom()) * pixels / points);
    };
    const auto fromX = columns(sizeOf(source).width, natural.width);
    const auto fromY = rows(sizeOf(source).height, natural.height);
    const auto toX = columns(size.width, sliced.size.width);
    const auto toY = rows(size.height, sliced.size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            paintStretched(cairo, source, cell(fromX, fromY), cell(toX, toY), 1);
        }
    }
}

} // namespace lumo
