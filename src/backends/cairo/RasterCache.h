#pragma once

#include "backends/cairo/CairoArt.h"
#include "backends/cairo/RasterOrders.h"

#include <chrono>
#include <optional>
#include <unordered_map>

namespace lumo {

/// Whether a frame waits for the pictures that are being made for it: `always`, which makes every paint the
/// same from run to run; `briefly`, as a window does, for those that it shows for the first time, and only for
/// a while; or `never`, showing them in a later frame.
enum class PictureWait { always, briefly, never };

/// Keeps drawables as pixels, within a memory budget, so that drawing one is a copy.
///
/// A drawable is rasterised at the size at which it is shown. While that size keeps changing, the nearest
/// raster is handed out to be stretched, and a sharp one is made once the size has held for two frames.
/// Pictures that may be painted on any thread are rasterised on threads of their own.
class RasterCache {
public:
    explicit RasterCache(PictureWait wait);

    void beginFrame(double pixelsPerPoint);
    /// Frees the rasters of drawables that are gone, then, while over the budget, the large and long unused.
    void trim();
    /// The host is about to sleep: lets go of the parsed files of pictures that have not been drawn for a
    /// while, and now and then has the allocator give back its free pages. `nowMs` is the host's clock.
    void rest(double nowMs);

    /// How a drawable can be shown in this frame.
    enum class Shown {
        /// At the size wanted.
        sharp,
        /// Stretched from another size while the drawable grows or shrinks, or has just stopped.
        resizing,
        /// Being made for this frame, to be asked for again with `await` at the frame's end.
        onItsWay,
        /// Stretched from another size, though the drawable neither grows nor shrinks.
        stale,
        /// Not at all, yet.
        leftOut,
    };
    struct Pixels {
        /// Of the drawable's ink bounds, at the wanted size or near it; valid until the next trim.
        cairo_surface_t* surface;
        Shown shown;
    };
    /// A text that is still faint, as it is while it fades in, may be left for a later frame once this one has
    /// spent its time on rasters.
    Pixels get(const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint,
        bool isFaint);
    /// For what `get` gave as on its way: waits a while for the rasters that this frame needs, then gives each
    /// what there is.
    void awaitNeeded();
    Pixels collect(const std::shared_ptr<const Drawable>& drawable, Size wanted, const ColourTransform& tint);
    /// Begins making the raster that `get` will want for that size, where that costs this thread nothing.
    void prepare(const std::shared_ptr<const Drawable>& drawable, Size wanted);
    /// Keeps its raster of that size, which is still in view, from being trimmed for a while, if it is made on
    /// the pictures' threads: the next change over it would otherwise wait for it.
    void keep(const std::shared_ptr<const Drawable>& drawable, Size wanted);
    /// Waits for every raster in the making and takes them in.
    void settle();

private:
    struct Raster {
        SurfacePtr plain;
        SurfacePtr tinted;
        ColourTransform tint;
        std::uint64_t usedOn = 0;
        /// How long making it took, reading its file included: about what making it again would cost.
        double madeInMs = 0;
        /// Trimming leaves it until this frame: one made ahead for the frame that first draws it, and one in
        /// view for as long as it is said to be.
        std::uint64_t keptUntil = 0;
    };
    struct Entry {
        /// Also keeps the address, which is the key, from being used again.
        std::weak_ptr<const Drawable> drawable;
        std::vector<Raster> rasters;
        /// The last size that had to be stretched, and the frame that first asked for it.
        Size stretchedTo;
        std::uint64_t stretchedOn = 0;
        /// The sizes that it was drawn at in the last frame that drew it, and in the one before if that was the
        /// frame before; when a size last changed, and the time before; and the frame in which it came into
        /// view.
        std::vector<Size> drawnNow;
        std::vector<Size> drawnBefore;
        std::uint64_t drawnOn = 0;
        std::uint64_t resizedOn = 0;
        std::uint64_t resizedBefore = 0;
        std::uint64_t appearedOn = 0;
        /// The parsed file of a large picture, kept while its rasters are in use, and when they last were.
        std::shared_ptr<const void> parsed;
        double parsedUsedMs = 0;
    };
    /// Takes the time since `start` from what the frame has for rasters, and gives it in milliseconds.
    double timeSpentSince(std::chrono::steady_clock::time_point start);
    /// Where a raster is made.
    enum class Maker { thisThread, pictureThreads, laterFrame };

    Entry& entryOf(const std::shared_ptr<const Drawable>& drawable);
    cairo_surface_t* pixels(Raster& raster, const ColourTransform& tint) const;
    /// The size at which the drawable is best rasterised when it stays at the wanted one.
    Size bestSize(const Drawable& drawable, Size wanted) const;
    Size naturalSize(const Drawable& drawable) const;
    /// The size of the raster to use now, which may have to be made.
    Size sizeForNow(Entry& entry, const Drawable& drawable, Size best) const;
    /// Notes the size at which it is drawn in this frame.
    void noteDrawn(Entry& entry, Size best);
    /// Whether trimming must leave it: this frame draws it, it was made ahead for one to come, or it is in
    /// view.
    bool isInUse(const Raster& raster) const;
    /// Whether it grows or shrinks, or stopped doing so a frame or two ago, and so may be stretched meanwhile.
    bool isResizing(const Entry& entry) const;
    Maker makerOf(const Drawable& drawable, Size size, bool isFaint) const;
    /// Whether a figure or a nine-slice that this frame needs is made here rather than waited for.
    bool isQuickerHere(Size size) const;
    /// Whether its raster of that size, or the source that it is sliced from, is being made.
    bool isOnOrder(const Drawable& drawable, Size size) const;
    static Raster* nearest(Entry& entry, Size size);
    static Raster* exactly(Entry& entry, Size size);
    /// The raster of exactly that size: found, made now, or ordered from the pictures' threads, which when
    /// frames always wait is waited for. Null while it is on its way or put off.
    Raster* made(Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, bool isFaint,
        Urgency urgency);
    Raster* madeOfSlices(Entry& entry, const SlicedPicture& sliced,
        const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency);
    Raster& paintedHere(Entry& entry, const Drawable& drawable, Size size);
    /// Orders it from the pictures' threads; when frames always wait, waits for it.
    Raster* ordered(Entry& entry, const std::shared_ptr<const Drawable>& drawable, Size size, Urgency urgency,
        std::function<SurfacePtr()> paint);
    /// What to show of a raster that is not there yet.
    Pixels standIn(Entry& entry, Size size, const ColourTransform& tint, bool isOnItsWay);
    void takeIn(std::vector<RasterOrders::Delivery> delivered);

    const PictureWait wait_;
    std::unordered_map<const Drawable*, Entry> entries_;
    std::uint64_t frame_ = 0;
    double pixelsPerPoint_ = 0;
    /// The host's clock, as it last rested, and when the allocator last gave back its pages.
    double nowMs_ = 0;
    std::chrono::steady_clock::time_point pagesGivenBackAt_;
    bool hasLetGo_ = false;
    /// How much more of this frame may go on rasterising.
    std::chrono::steady_clock::duration timeLeft_{};
    /// When this frame's paint began, and until when it waits for what it needs, from the first time that it
    /// does.
    std::chrono::steady_clock::time_point paintBegan_;
    std::optional<std::chrono::steady_clock::time_point> waitUntil_;
    /// Whether this is the first frame at the display's scale.
    bool isFresh_ = false;
    /// Last, so that no thread is still at work when the rest goes.
    RasterOrders orders_;
};

/// A size rounded to whole pixels, at least one each way.
Size wholePixels(double width, double height);

} // namespace lumo
