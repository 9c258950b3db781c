#include "backends/cairo/RasterCache.h"

#include "backends/cairo/NineSlices.h"
#include "platform/ports/TextShaper.h"

#include <cmath>
#include <optional>
#include <span>

namespace lumo {
namespace {

/// The budget is this many stages' worth of pixels at the display's scale, within fixed limits. A third
/// stage's worth, 5 MB more on a tall phone, went mostly to rasters of screens passed through in the seconds
/// before, and spared few of them being made again.
constexpr double budgetPerScaleSquared = 2 * 640 * 960;
constexpr double smallestBudget = 4e6;
constexpr double largestBudget = 11e6;
/// Within that, the budget is what the screen has drawn lately, and half as much again for what was just left,
/// but never less than a stage's worth: rasters of screens that are closed or parked out of sight go first.
constexpr std::uint64_t recentFrames = 64;
constexpr double recentHeadroom = 1.5;
constexpr double leastBudgetPerScaleSquared = 640 * 960;
/// Below this, how long a raster took to make is mostly the clock's own noise.
constexpr double quickestMaking = 0.05;
/// How far a raster may be stretched and shrunk before it looks soft or ragged.
constexpr double mostStretch = 1.25;
constexpr double mostShrink = 2.2;
/// A drawable blown up beyond both of these is a backdrop, and may be soft.
constexpr double backdropZoom = 1.5;
constexpr double backdropArea = 640 * 640;
/// Cairo makes no surface twice as long as this; whatever is longer is stretched.
constexpr double longestSide = 16384;

/// A large picture's parsed file is let go of when none of its rasters has been drawn for this long: a new
/// size mostly comes soon after the last, as something grows or a second screen shows it.
constexpr double parsedKeptMs = 2000;
/// Giving the allocator's free pages back holds up every other thread's allocations meanwhile, so it is done
/// seldom, by the steady clock: a headless host rests between frames that follow one another at once.
constexpr std::chrono::seconds pagesGivenBackEvery{10};

/// A raster made ahead, as a screen is opened under a cover or a picture is sent a second after its text, is
/// kept this many frames for the one that first shows it: some seconds, if it is redrawn all along.
constexpr std::uint64_t aheadKeptFrames = 600;

/// A raster in view is kept this many frames more each time it is said to be, which is well within that.
constexpr std::uint64_t keptInViewFrames = 32;

/// Figures and sliced pictures of more pixels than this are rasterised off the frame's thread.
constexpr double largeArea = 256 * 256;

/// A screen full of new pictures gets them over a few frames, as no more are begun after this long.
constexpr std::chrono::milliseconds timePerFrame{4};
/// How long a window's frame waits for the pictures that it shows for the first time, and how long its paint
/// may take with the wait: most pictures take a few milliseconds on the pictures' threads, this thread's
/// processor does nothing meanwhile, and the frame still ends within its 31 ms. A frame whose pictures are not
/// all there by then is held back.
constexpr std::chrono::milliseconds longestWait{12};
constexpr std::chrono::milliseconds longestWaitingPaint{18};
/// A figure or a nine-slice that a window's frame needs now, up to this many pixels, is quicker to fill or copy
/// here, in well under a millisecond, than to wait for behind pictures; so it is, while the frame has spent no
/// more than this beyond its time.
constexpr double quickerHereArea = 512 * 512;
constexpr std::chrono::milliseconds extraTimeForNeeded{4};
/// A drawable that has stopped growing or shrinking may be stretched for this many frames more, while its
/// sharp raster is made. One that grows slowly changes its size in whole pixels only every few frames: changes
/// this close together are one motion, and it may be stretched for as long after the last.
constexpr std::uint64_t resizeGraceFrames = 2;
constexpr std::uint64_t slowResizeFrames = 4;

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

/// Stretches the slices of `source` on another thread, which holds the sliced picture and reads the source's
/// pixels meanwhile.
std::function<SurfacePtr()> slicesPainter(const SlicedPicture& sliced, cairo_surface_t* source, Size size)
{
    return [&sliced, size, source = sharedPixels(source)] { return paintSlices(sliced, source.get(), size); };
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

/// Whether its raster can be made on the pictures' threads ahead of the frame that first shows it: all that
/// is made there, and a figure of any size. Handing a small one over costs a frame that shows it more than
/// making it, but one made ahead costs that frame nothing, and a screen can show many at once.
bool isMadeAheadElsewhere(const Drawable& drawable, Size size)
{
    return dynamic_cast<const Figure*>(&drawable) || isMadeElsewhere(drawable, size);
}

} // namespace

Size wholePixels(double width, double height)
{
    return {std::max(1.0, std::round(width)), std::max(1.0, std::round(height))};
}

RasterCache::RasterCache(PictureWait wait)
    : wait_(wait)
{
}

void RasterCache::beginFrame(double pixelsPerPoint)
{
    timeLeft_ = timePerFrame;
    paintBegan_ = std::chrono::steady_clock::now();
    waitUntil_.reset();
    isFresh_ = pixelsPerPoint != pixelsPerPoint_;
    if (isFresh_) {
        // Pictures that are on the screen already must not blink out while the window is resized.
        entries_.clear();
        orders_.withdrawAll();
        timeLeft_ = std::chrono::hours(1);
    }
    pixelsPerPoint_ = pixelsPerPoint;
    ++frame_;
    // What came in during the frame before is there for this one, and, when frames wait, all that was begun.
    takeIn(wait_ == PictureWait::always ? orders_.awaitAll() : orders_.takeDelivered());
}

void RasterCache::settle()
{
    takeIn(orders_.awaitAll());
}

void RasterCache::rest(double nowMs)
{
    nowMs_ = nowMs;
    for (auto& [drawable, entry] : entries_) {
        if (entry.parsed && nowMs - entry.parsedUsedMs >= parsedKeptMs) {
            entry.parsed.reset();
            hasLetGo_ = true;
        }
    }
    // A parsed picture lies in small blocks all over the allocator's pools, which keep their pages unless
    // asked.
    const auto now = std::chrono::steady_clock::now();
    if (hasLetGo_ && now - pagesGivenBackAt_ >= pagesGivenBackEvery && orders_.giveBackFreePages()) {
        hasLetGo_ = false;
        pagesGivenBackAt_ = now;
    }
}

void RasterCache::trim()
{
    std::erase_if(entries_, [](const auto& entry) { return entry.second.drawable.expired(); });
    orders_.withdrawUnwanted();
    const auto weight = [](const Raster& raster) { return pixelsOf(raster.plain) + pixelsOf(raster.tinted); };
    // Large and long unused rasters go first, and of those alike the quickest to make again: a small one
    // frees next to nothing, and a face read from its file takes longer than a card many times its size.
    const auto staleness = [&](const Raster& raster) {
        if (isInUse(raster))
            return 0.0;
        return weight(raster) * weight(raster) * static_cast<double>(frame_ - raster.usedOn)
            / std::max(raster.madeInMs, quickestMaking);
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
        if (excess <= 0 || isInUse(*raster))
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
    noteDrawn(entry, best);
    if (entry.parsed)
        entry.parsedUsedMs = nowMs_;
    const Size size = sizeForNow(entry, *drawable, best);
    // A nine-slice's source is in use while its slices are, and is kept as they are for the next size.
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get())) {
        if (Raster* source = exactly(entryOf(sliced->picture), naturalSize(*sliced->picture)))
            source->usedOn = frame_;
    }
    if (Raster* raster = made(entry, drawable, size, isFaint, Urgency::now)) {
        if (sizeOf(raster->plain.get()) == best)
            return {pixels(*raster, tint), Shown::sharp};
        return {pixels(*raster, tint), isResizing(entry) ? Shown::resizing : Shown::stale};
    }
    return standIn(entry, size, tint, isOnOrder(*drawable, size));
}

void RasterCache::awaitNeeded()
{
    // A frame that would wait in vain is held back at once instead.
    if (isFresh_ || !orders_.isWorthWaitingFor())
        waitUntil_ = paintBegan_;
    if (!waitUntil_)
        waitUntil_
            = std::min(std::chrono::steady_clock::now() + longestWait, paintBegan_ + longestWaitingPaint);
    takeIn(orders_.awaitNeeded(*waitUntil_));
}

RasterCache::Pixels RasterCache::collect(
    const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint)
{
    Entry& entry = entryOf(drawable);
    const Size best = bestSize(*drawable, wanted);
    if (Raster* raster = made(entry, drawable, best, false, Urgency::now))
        return {pixels(*raster, tint), Shown::sharp};
    const bool mayWaitMore = waitUntil_ && std::chrono::steady_clock::now() < *waitUntil_;
    return standIn(entry, best, tint, mayWaitMore && isOnOrder(*drawable, best));
}

void RasterCache::prepare(const std::shared_ptr<const Drawable>& drawable, Size wanted)
{
    const Size best = bestSize(*drawable, wanted);
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get())) {
        // The slices are stretched from their source once it is there.
        Raster* source = exactly(entryOf(sliced->picture), naturalSize(*sliced->picture));
        if (!source)
            prepare(sliced->picture, naturalSize(*sliced->picture));
        else if (!exactly(entryOf(drawable), best))
            orders_.place(drawable, best, Urgency::soon, slicesPainter(*sliced, source->plain.get(), best));
        return;
    }
    if (!isMadeAheadElsewhere(*drawable, best))
        return;
    Entry& entry = entryOf(drawable);
    if (!exactly(entry, best))
        orders_.place(drawable, best, Urgency::soon, inkPainter(*drawable, best));
}

void RasterCache::keep(const std::shared_ptr<const Drawable>& drawable, Size wanted)
{
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get()))
        keep(sliced->picture, naturalSize(*sliced->picture));
    // What this thread makes again in a moment goes as the budget has it.
    const Size best = bestSize(*drawable, wanted);
    const auto found = entries_.find(drawable.get());
    if (found == entries_.end() || !isMadeElsewhere(*drawable, best))
        return;
    if (Raster* raster = exactly(found->second, best))
        raster->keptUntil = std::max(raster->keptUntil, frame_ + keptInViewFrames);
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
    // Once drawn, what was made ahead is kept only as long as anything in view is.
    raster.keptUntil = std::min(raster.keptUntil, frame_ + keptInViewFrames);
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
    // Only what grows or shrinks is stretched: what comes into view is shown at its own size, however near
    // another screen's raster of it is.
    if (!closest || hasSettled || sizeOf(closest->plain.get()) == best || !isResizing(entry))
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

void RasterCache::noteDrawn(Entry& entry, Size best)
{
    if (entry.drawnOn != frame_) {
        // Swapped, not moved, so that neither gives up what it has allocated.
        std::swap(entry.drawnBefore, entry.drawnNow);
        if (entry.drawnOn + 1 != frame_)
            entry.drawnBefore.clear();
        entry.drawnNow.clear();
        entry.drawnOn = frame_;
        if (entry.drawnBefore.empty())
            entry.appearedOn = frame_;
    }
    // A size new since the frame before grows from one that is not drawn again, at least not yet; where all
    // are, it is another place that shows the drawable for the first time.
    const auto isDrawnNow
        = [&entry](Size size) { return std::ranges::find(entry.drawnNow, size) != entry.drawnNow.end(); };
    const bool isNewSize = std::ranges::find(entry.drawnBefore, best) == entry.drawnBefore.end();
    if (isNewSize && !std::ranges::all_of(entry.drawnBefore, isDrawnNow) && entry.resizedOn != frame_) {
        entry.resizedBefore = entry.resizedOn;
        entry.resizedOn = frame_;
    }
    entry.drawnNow.push_back(best);
}

bool RasterCache::isInUse(const Raster& raster) const
{
    return raster.usedOn == frame_ || raster.keptUntil > frame_;
}

bool RasterCache::isResizing(const Entry& entry) const
{
    if (entry.resizedOn <= entry.appearedOn)
        return false;
    const bool isSlowMotion
        = entry.resizedBefore > entry.appearedOn && entry.resizedOn - entry.resizedBefore <= slowResizeFrames;
    return frame_ - entry.resizedOn <= (isSlowMotion ? slowResizeFrames : resizeGraceFrames);
}

RasterCache::Maker RasterCache::makerOf(const Drawable& drawable, Size size, bool isFaint) const
{
    // Once the frame's time is spent, a figure is made on the pictures' threads, and a picture or a faint text
    // in a later frame.
    const bool isTimeSpent = wait_ != PictureWait::always && timeLeft_.count() <= 0;
    const bool isFigure = dynamic_cast<const Figure*>(&drawable) != nullptr;
    if (isFigure && isQuickerHere(size))
        return Maker::thisThread;
    if (isMadeElsewhere(drawable, size) || (isTimeSpent && isFigure))
        return Maker::pictureThreads;
    const bool isText = dynamic_cast<const TextLayout*>(&drawable) != nullptr;
    if (isTimeSpent && (dynamic_cast<const Picture*>(&drawable) || (isFaint && isText)))
        return Maker::laterFrame;
    return Maker::thisThread;
}

bool RasterCache::isQuickerHere(Size size) const
{
    // A canvas's first frame makes its texts at once and waits for nothing: it is held back until it is whole.
    return wait_ == PictureWait::briefly && !isFresh_ && area(size) < quickerHereArea
        && timeLeft_ > -extraTimeForNeeded;
}

bool RasterCache::isOnOrder(const Drawable& drawable, Size size) const
{
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(&drawable)) {
        if (orders_.isOnOrder(*sliced->picture, naturalSize(*sliced->picture)))
            return true;
    }
    return orders_.isOnOrder(drawable, size);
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

RasterCache::Raster* RasterCache::made(
    Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, bool isFaint, Urgency urgency)
{
    if (Raster* found = exactly(entry, size))
        return found;
    if (const auto* sliced = dynamic_cast<const SlicedPicture*>(drawable.get()))
        return madeOfSlices(entry, *sliced, drawable, size, urgency);
    switch (makerOf(*drawable, size, isFaint)) {
    case Maker::thisThread:
        // What a thread has begun to make ahead is waited for rather than made twice.
        if (!orders_.withdrawUnlessBegun(*drawable, size))
            return ordered(entry, drawable, size, urgency, inkPainter(*drawable, size));
        return &paintedHere(entry, *drawable, size);
    case Maker::pictureThreads:
        return ordered(entry, drawable, size, urgency, inkPainter(*drawable, size));
    case Maker::laterFrame:
        break;
    }
    return nullptr;
}

RasterCache::Raster* RasterCache::madeOfSlices(Entry& entry, const SlicedPicture& sliced,
    const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency)
{
    Raster* source
        = made(entryOf(sliced.picture), sliced.picture, naturalSize(*sliced.picture), false, urgency);
    if (!source)
        return nullptr;
    cairo_surface_t* sourcePixels = pixels(*source, {});
    if ((area(size) < largeArea || isQuickerHere(size)) && orders_.withdrawUnlessBegun(*drawable, size)) {
        const auto start = std::chrono::steady_clock::now();
        SurfacePtr surface = paintSlices(sliced, sourcePixels, size);
        return &entry.rasters.emplace_back(
            Raster{std::move(surface), nullptr, {}, frame_, timeSpentSince(start)});
    }
    return ordered(entry, drawable, size, urgency, slicesPainter(sliced, sourcePixels, size));
}

double RasterCache::timeSpentSince(std::chrono::steady_clock::time_point start)
{
    const auto spent = std::chrono::steady_clock::now() - start;
    timeLeft_ -= spent;
    return std::chrono::duration<double, std::milli>(spent).count();
}

RasterCache::Raster& RasterCache::paintedHere(Entry& entry, const Drawable& drawable, Size size)
{
    // A text at its natural size is drawn at the display's scale exactly, and may leave a fraction of a pixel
    // blank at its far edges: glyphs are rendered and kept once for each scale at which they are drawn, and the
    // scale that rounds a text's box to whole pixels is a different one for nearly every text.
    const Rect ink = drawable.inkBounds();
    const bool isNaturalText = dynamic_cast<const TextLayout*>(&drawable)
        && size == wholePixels(ink.width * pixelsPerPoint_, ink.height * pixelsPerPoint_);
    const auto start = std::chrono::steady_clock::now();
    SurfacePtr surface
        = paintInk(drawable, size, isNaturalText ? std::optional(pixelsPerPoint_) : std::nullopt);
    return entry.rasters.emplace_back(Raster{std::move(surface), nullptr, {}, frame_, timeSpentSince(start)});
}

RasterCache::Raster* RasterCache::ordered(Entry& entry, const std::shared_ptr<const Drawable>& drawable,
    Size size, Urgency urgency, std::function<SurfacePtr()> paint)
{
    orders_.place(drawable, size, urgency, std::move(paint));
    if (wait_ != PictureWait::always)
        return nullptr;
    settle();
    return exactly(entry, size);
}

RasterCache::Pixels RasterCache::standIn(Entry& entry, Size size, const ColourTransform& tint, bool isOnItsWay)
{
    // What comes into view, or has stood still for a while, is waited for where frames wait at all.
    const bool isAwaited = isOnItsWay && wait_ == PictureWait::briefly;
    Raster* closest = nearest(entry, size);
    if (isResizing(entry) && closest)
        return {pixels(*closest, tint), Shown::resizing};
    if (isAwaited)
        return {nullptr, Shown::onItsWay};
    if (closest)
        return {pixels(*closest, tint), Shown::stale};
    return {nullptr, Shown::leftOut};
}

void RasterCache::takeIn(std::vector<RasterOrders::Delivery> delivered)
{
    for (RasterOrders::Delivery& delivery : delivered) {
        Entry& entry = entryOf(delivery.drawable);
        if (!exactly(entry, delivery.size))
            entry.rasters.push_back(Raster{std::move(delivery.surface), nullptr, {}, frame_, delivery.madeInMs,
                delivery.isAhead ? frame_ + aheadKeptFrames : 0});
        if (delivery.parsed) {
            entry.parsed = std::move(delivery.parsed);
            entry.parsedUsedMs = nowMs_;
        }
    }
}

} // namespace lumo
