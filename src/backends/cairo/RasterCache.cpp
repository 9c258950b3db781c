#include "backends/cairo/RasterCache.h"

#include "platform/ports/TextShaper.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include <malloc.h>

namespace lumo {
namespace {

/// The budget is this many stages' worth of pixels at the display's scale, within fixed limits.
constexpr double budgetPerScaleSquared = 3 * 640 * 960;
constexpr double smallestBudget = 4e6;
constexpr double largestBudget = 11e6;
/// Within that, the budget is what the screen has drawn lately, and half as much again for what was just left,
/// but never less than a stage's worth: rasters of screens that are closed or parked out of sight go first.
constexpr std::uint64_t recentFrames = 64;
constexpr double recentHeadroom = 1.5;
constexpr double leastBudgetPerScaleSquared = 640 * 960;
/// How far a raster may be stretched and shrunk before it looks soft or ragged.
constexpr double mostStretch = 1.25;
constexpr double mostShrink = 2.2;
/// A drawable blown up beyond both of these is a backdrop, and may be soft.
constexpr double backdropZoom = 1.5;
constexpr double backdropArea = 640 * 640;
/// Cairo makes no surface twice as long as this; whatever is longer is stretched.
constexpr double longestSide = 16384;

/// Blocks of at least this many bytes are mapped for themselves, and go back to the system when freed. Left to
/// itself, the allocator raises this bound to the size of each such block that is freed, and keeps rasters'
/// worth of memory for blocks that may never come.
constexpr int ownPagesFrom = 128 * 1024;
/// What a picture read to be painted is let go of when none of its rasters has been drawn for this many frames:
/// a new size mostly comes soon after the last, as something grows or a second screen shows it.
constexpr std::uint64_t readKeptFrames = 64;

/// Figures and sliced pictures of more pixels than this are rasterised off the frame's thread.
constexpr double largeArea = 256 * 256;

/// A screen full of new pictures gets them over a few frames, as no more are begun after this long.
constexpr std::chrono::milliseconds timePerFrame{4};

double area(Size size)
{
    return size.width * size.height;
}

Size withinLimit(Size size)
{
    return {std::min(size.width, longestSide), std::min(size.height, longestSide)};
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

/// Paints a figure, a picture or a text on a surface of that size: at `evenScale` pixels to the point each way
/// where one is given, else with its ink bounds stretched over the surface.
SurfacePtr paintInk(const Drawable& drawable, Size size, std::optional<double> evenScale = {})
{
    SurfacePtr surface = createSurface(size);
    const CairoPtr cairo(cairo_create(surface.get()));
    const Rect ink = drawable.inkBounds();
    if (evenScale)
        cairo_scale(cairo.get(), *evenScale, *evenScale);
    else
        cairo_scale(cairo.get(), size.width / ink.width, size.height / ink.height);
    cairo_translate(cairo.get(), -ink.x, -ink.y);
    if (const auto* figure = dynamic_cast<const Figure*>(&drawable))
        paintFigure(cairo.get(), *figure, {}, 1);
    else
        dynamic_cast<const CairoArt&>(drawable).paint(cairo.get());
    cairo_surface_flush(surface.get());
    return surface;
}

/// Stretches the nine cells of a sliced picture's source, rasterised at its natural size, over a new surface.
SurfacePtr paintSlices(const SlicedPicture& sliced, cairo_surface_t* source, Size size)
{
    SurfacePtr surface = createSurface(size);
    const CairoPtr cairo(cairo_create(surface.get()));
    const Size natural = sliced.picture->size();
    const Rect& grid = sliced.grid;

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
            paintStretched(cairo.get(), source, cell(fromX, fromY), cell(toX, toY), 1);
        }
    }
    cairo_surface_flush(surface.get());
    return surface;
}

/// Paints it on another thread, which holds it meanwhile.
std::function<SurfacePtr()> inkPainter(const Drawable& drawable, Size size)
{
    return [&drawable, size] { return paintInk(drawable, size); };
}

/// The pixels of a raster, for another thread to read, kept for as long as it needs them.
std::shared_ptr<cairo_surface_t> sharedPixels(cairo_surface_t* raster)
{
    cairo_surface_t* kept = cairo_surface_reference(raster);
    return {aliasOf(raster).release(), [kept](cairo_surface_t* alias) {
                cairo_surface_destroy(alias);
                cairo_surface_destroy(kept);
            }};
}

/// Whether its raster is made on the pictures' threads: a picture that touches no text, or a large figure,
/// whose gradient can take a frame's time to fill. A small figure is quicker to make than to hand over.
bool isMadeElsewhere(const Drawable& drawable, Size size)
{
    if (dynamic_cast<const Figure*>(&drawable))
        return area(size) >= largeArea;
    const auto* art = dynamic_cast<const CairoArt*>(&drawable);
    return art && art->paintsOnAnyThread();
}

} // namespace

Size wholePixels(double width, double height)
{
    return {std::max(1.0, std::round(width)), std::max(1.0, std::round(height))};
}

RasterCache::RasterCache(PictureWait wait)
    : wait_(wait)
{
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
}

void RasterCache::beginFrame(double pixelsPerPoint)
{
    timeLeft_ = timePerFrame;
    if (pixelsPerPoint != pixelsPerPoint_) {
        // Pictures that are on the screen already must not blink out while the window is resized.
        entries_.clear();
        ++generation_;
        timeLeft_ = std::chrono::hours(1);
    }
    pixelsPerPoint_ = pixelsPerPoint;
    ++frame_;
    // What came in during the frame before is there for this one, and, when frames wait, all that was begun.
    takeIn(wait_ == PictureWait::always ? workers_.takeAll() : workers_.takeDone());
}

void RasterCache::settle()
{
    takeIn(workers_.takeAll());
}

void RasterCache::trim()
{
    std::erase_if(entries_, [](const auto& entry) { return entry.second.drawable.expired(); });
    bool hasLetGo = false;
    for (auto& [drawable, entry] : entries_) {
        const auto isRecent = [&](const Raster& raster) { return raster.usedOn + readKeptFrames > frame_; };
        if (entry.read && std::ranges::none_of(entry.rasters, isRecent)) {
            entry.read.reset();
            hasLetGo = true;
        }
    }
    // A parsed picture lies in small blocks all over the allocator's pools, which keep their pages unless
    // asked.
    if (hasLetGo)
        workers_.submit([] {
            malloc_trim(0);
            return Made{};
        });

    const auto weight = [](const Raster& raster) { return pixelsOf(raster.plain) + pixelsOf(raster.tinted); };
    // A small picture takes as long to make again as a large one, and frees next to nothing.
    const auto staleness = [&](const Raster& raster) {
        return weight(raster) * weight(raster) * static_cast<double>(frame_ - raster.usedOn);
    };
    std::vector<Raster*> rasters;
    double held = 0;
    double recent = 0;
    for (auto& [drawable, entry] : entries_) {
        for (Raster& raster : entry.rasters) {
            held += weight(*rasters.emplace_back(&raster));
            if (raster.usedOn + recentFrames > frame_)
                recent += weight(raster);
        }
    }
    const double scaleSquared = pixelsPerPoint_ * pixelsPerPoint_;
    // The least may pass the most at a display of very many pixels to the point, where the most holds.
    const double budget = std::min(std::max(recent * recentHeadroom, leastBudgetPerScaleSquared * scaleSquared),
        std::clamp(budgetPerScaleSquared * scaleSquared, smallestBudget, largestBudget));
    double excess = held - budget;
    if (excess <= 0)
        return;

    std::ranges::sort(rasters, std::greater(), [&](const Raster* raster) { return staleness(*raster); });
    for (Raster* raster : rasters) {
        if (excess <= 0 || raster->usedOn == frame_)
            break;
        excess -= weight(*raster);
        *raster = {};
    }
    for (auto& [drawable, entry] : entries_)
        std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.plain; });
}

RasterCache::Pixels RasterCache::get(
    const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint, bool isFaint)
{
    Entry& entry = entryOf(drawable);
    const Size best = bestSize(*drawable, wanted);
    const Size size = sizeForNow(entry, *drawable, best);
    Raster* raster = ready(entry, drawable, size, isFaint);
    if (!raster)
        raster = nearest(entry, size);
    if (!raster)
        return {nullptr, false};
    return {pixels(*raster, tint), sizeOf(raster->plain.get()) == best};
}

void RasterCache::prepare(const std::shared_ptr<const Drawable>& drawable, Size wanted)
{
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get())) {
        prepare(sliced->picture, naturalSize(*sliced->picture));
        return;
    }
    const Size best = bestSize(*drawable, wanted);
    if (!isMadeElsewhere(*drawable, best))
        return;
    Entry& entry = entryOf(drawable);
    if (!exactly(entry, best))
        beginElsewhere(entry, drawable, best, inkPainter(*drawable, best));
}

RasterCache::Entry& RasterCache::entryOf(const std::shared_ptr<const Drawable>& drawable)
{
    Entry& entry = entries_[drawable.get()];
    if (entry.drawable.expired()) {
        entry = {};
        entry.drawable = drawable;
    }
    return entry;
}

cairo_surface_t* RasterCache::pixels(Raster& raster, const ColourTransform& tint) const
{
    raster.usedOn = frame_;
    if (tint == ColourTransform{})
        return raster.plain.get();
    if (!raster.tinted || raster.tint != tint) {
        raster.tinted = tintedCopy(raster.plain.get(), tint);
        raster.tint = tint;
    }
    return raster.tinted.get();
}

Size RasterCache::bestSize(const Drawable& drawable, Size wanted) const
{
    const Size natural = naturalSize(drawable);
    const bool isBackdrop = area(wanted) > area(natural) * backdropZoom * backdropZoom
        && area(wanted) > backdropArea * pixelsPerPoint_ * pixelsPerPoint_;
    return isBackdrop ? natural : withinLimit(wanted);
}

Size RasterCache::naturalSize(const Drawable& drawable) const
{
    const Rect ink = drawable.inkBounds();
    return withinLimit(wholePixels(ink.width * pixelsPerPoint_, ink.height * pixelsPerPoint_));
}

Size RasterCache::sizeForNow(Entry& entry, const Drawable& drawable, Size best) const
{
    const Raster* closest = nearest(entry, best);
    const bool hasSettled = entry.stretchedTo == best && entry.stretchedOn != frame_;
    if (!closest || hasSettled || sizeOf(closest->plain.get()) == best)
        return best;
    // Of several sizes in one frame the first settles first, then the next.
    if (entry.stretchedOn != frame_) {
        entry.stretchedTo = best;
        entry.stretchedOn = frame_;
    }

    const auto serves = [best](Size size) {
        const double ratio = std::sqrt(area(size) / area(best));
        return ratio >= 1 / mostStretch && ratio <= mostShrink;
    };
    // Something that grows most likely comes to rest at its natural size.
    for (const Size candidate : {sizeOf(closest->plain.get()), naturalSize(drawable)}) {
        if (serves(candidate))
            return candidate;
    }
    return best;
}

RasterCache::Raster* RasterCache::nearest(Entry& entry, Size size)
{
    const auto found = std::ranges::min_element(entry.rasters, {}, [size](const Raster& raster) {
        const Size own = sizeOf(raster.plain.get());
        return std::abs(std::log(own.width / size.width)) + std::abs(std::log(own.height / size.height));
    });
    return found == entry.rasters.end() ? nullptr : &*found;
}

RasterCache::Raster* RasterCache::exactly(Entry& entry, Size size)
{
    const auto found = std::ranges::find(
        entry.rasters, size, [](const Raster& raster) { return sizeOf(raster.plain.get()); });
    return found == entry.rasters.end() ? nullptr : &*found;
}

RasterCache::Raster* RasterCache::ready(
    Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, bool isFaint)
{
    if (Raster* found = exactly(entry, size))
        return found;
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get())) {
        Raster* source = ready(entryOf(sliced->picture), sliced->picture, naturalSize(*sliced->picture), false);
        if (!source)
            return nullptr;
        cairo_surface_t* sourcePixels = pixels(*source, {});
        if (area(size) < largeArea)
            return &entry.rasters.emplace_back(
                Raster{paintSlices(*sliced, sourcePixels, size), nullptr, {}, frame_});
        if (isMaking(entry, size))
            return arrived(entry, size);
        return elsewhere(entry, drawable, size, [sliced, size, source = sharedPixels(sourcePixels)] {
            return paintSlices(*sliced, source.get(), size);
        });
    }
    // Once the frame's time is spent, a figure is made on the pictures' threads, and a picture or a faint text
    // in a later frame.
    const bool isTimeSpent = wait_ == PictureWait::never && timeLeft_.count() <= 0;
    const auto* text = dynamic_cast<const TextLayout*>(drawable.get());
    if (isMadeElsewhere(*drawable, size) || (isTimeSpent && dynamic_cast<const Figure*>(drawable.get())))
        return elsewhere(entry, drawable, size, inkPainter(*drawable, size));
    if (isTimeSpent && (dynamic_cast<const Picture*>(drawable.get()) || (isFaint && text)))
        return nullptr;
    // A text at its natural size is drawn at the display's scale exactly, and may leave a fraction of a pixel
    // blank at its far edges: glyphs are rendered and kept once for each scale at which they are drawn, and the
    // scale that rounds a text's box to whole pixels is a different one for nearly every text.
    const Rect ink = drawable->inkBounds();
    const bool isNaturalText
        = text && size == wholePixels(ink.width * pixelsPerPoint_, ink.height * pixelsPerPoint_);
    const auto start = std::chrono::steady_clock::now();
    SurfacePtr surface
        = paintInk(*drawable, size, isNaturalText ? std::optional(pixelsPerPoint_) : std::nullopt);
    timeLeft_ -= std::chrono::steady_clock::now() - start;
    return &entry.rasters.emplace_back(Raster{std::move(surface), nullptr, {}, frame_});
}

RasterCache::Raster* RasterCache::elsewhere(
    Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, std::function<SurfacePtr()> paint)
{
    beginElsewhere(entry, drawable, size, std::move(paint));
    return arrived(entry, size);
}

RasterCache::Raster* RasterCache::arrived(Entry& entry, Size size)
{
    if (wait_ == PictureWait::never)
        return nullptr;
    settle();
    return exactly(entry, size);
}

bool RasterCache::isMaking(const Entry& entry, Size size)
{
    return std::ranges::find(entry.making, size) != entry.making.end();
}

void RasterCache::beginElsewhere(
    Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, std::function<SurfacePtr()> paint)
{
    if (isMaking(entry, size))
        return;
    entry.making.push_back(size);
    // The job holds the drawable, which the painter only points to.
    workers_.submit([drawable, size, generation = generation_, paint = std::move(paint)] {
        // Read first, so that the paint uses what is kept.
        const auto* art = dynamic_cast<const CairoArt*>(drawable.get());
        std::shared_ptr<const void> read = art ? art->keepRead() : nullptr;
        return Made{drawable, size, paint(), std::move(read), generation};
    });
}

void RasterCache::takeIn(std::vector<RasterWorkers<Made>::Done> made)
{
    std::exception_ptr error;
    for (auto& [result, failure] : made) {
        if (failure) {
            error = failure;
            continue;
        }
        if (!result.drawable || result.generation != generation_)
            continue;
        Entry& entry = entryOf(result.drawable);
        std::erase(entry.making, result.size);
        if (!exactly(entry, result.size))
            entry.rasters.push_back(Raster{std::move(result.surface), nullptr, {}, frame_});
        if (result.read)
            entry.read = std::move(result.read);
    }
    // A picture that cannot be drawn is a broken asset, as it would be on this thread.
    if (error)
        std::rethrow_exception(error);
}

} // namespace lumo
