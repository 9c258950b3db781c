#include "platform/Renderer.h"

#include "platform/Stage.h"

#include <cmath>
#include <iterator>

namespace lumo {
namespace {

/// Backgrounds reach this far beyond the stage; what is parked further out is never to be seen.
constexpr double margin = 100;
/// The picture stops this many pixels short of that, so that a background surely hides all that is under it.
constexpr double edgePixels = 2;
/// So often the canvas is told all that is in view, painted lately or not, and what is kept ready.
constexpr std::uint64_t keptEvery = 16;

Rect fitted(Size content, const Rect& room)
{
    const double scale = std::min(room.width / content.width, room.height / content.height);
    const Size size{content.width * scale, content.height * scale};
    return {room.x + std::round((room.width - size.width) / 2),
        room.y + std::round((room.height - size.height) / 2), size.width, size.height};
}

/// Pushes the masks from the outermost in, and counts them.
int pushMasks(Canvas& canvas, const DrawMask* mask)
{
    if (!mask)
        return 0;
    const int outer = pushMasks(canvas, mask->outer.get());
    canvas.pushClip(mask->outlines);
    return outer + 1;
}

} // namespace

std::vector<Rect> Renderer::paint(Canvas& canvas)
{
    const Size size = canvas.size();
    const bool isFresh = canvasSize_ != size;
    if (!isFresh && revision_ == stage_.revision() && isComplete())
        return {};
    const std::vector<Placed<Drawable>> foreseen = stage_.takeForeseen();
    canvasSize_ = size;
    revision_ = stage_.revision();

    const Matrix toPixels = view(size);
    const Rect whole{0, 0, size.width, size.height};
    const Rect drawn = toPixels.apply(Rect{0, 0, Stage::width, Stage::height}.grown(margin)).grown(-edgePixels);
    const Rect visible = screenIn(size).intersected(drawn).roundedOut().intersected(whole);
    DrawList list = flatten(stage_.top(), toPixels, visible);
    const bool wasComplete = isComplete();
    std::vector<Rect> regions
        = isFresh ? std::vector{visible} : changedRegions(painted_, list, std::exchange(owed_, {}));
    // What is new on top of all that the canvas shows need only be painted over it.
    const std::size_t shown
        = !isFresh && wasComplete && sameHead(painted_, list) == painted_.size() ? painted_.size() : 0;
    painted_ = std::move(list);
    if (regions.empty() && foreseen.empty())
        return regions;

    canvas.beginFrame(toPixels.a);
    for (const auto& [drawable, matrix] : foreseen)
        canvas.prepare({drawable, toPixels * matrix});
    if (isFresh) {
        owed_.clear();
        canvas.clear(Colour{});
    }
    for (const Rect& region : regions)
        paintRegion(canvas, region, shown);
    // What stays in view unpainted, as a card beside a small change, is still wanted: the next change over it
    // would have to wait for it again.
    if (++paintsSinceKept_ == keptEvery) {
        paintsSinceKept_ = 0;
        for (const DrawItem& item : painted_)
            canvas.keep(item.drawable);
        // And what waits out of view to come back.
        for (const auto& [drawable, matrix] : stage_.keptReady()) {
            const Placed<Drawable> placed{drawable, toPixels * matrix};
            canvas.prepare(placed);
            canvas.keep(placed);
        }
    }
    std::ranges::copy(canvas.endFrame(), std::back_inserter(owed_));
    return isFresh ? std::vector{whole} : regions;
}

Matrix Renderer::view(Size canvas) const
{
    const Rect stage = fitted({Stage::width, Stage::height}, screenIn(canvas));
    const double scale = stage.width / Stage::width;
    return {scale, 0, 0, scale, stage.x, stage.y};
}

Rect Renderer::screenIn(Size canvas) const
{
    return fitted(screen_, {0, 0, canvas.width, canvas.height});
}

void Renderer::paintRegion(Canvas& canvas, const Rect& region, std::size_t shown)
{
    canvas.pushClip(region);
    const auto cover = std::find_if(
        painted_.rbegin(), painted_.rend(), [&](const DrawItem& item) { return item.opaque.contains(region); });
    const std::size_t covered
        = cover == painted_.rend() ? 0 : static_cast<std::size_t>(painted_.rend() - cover) - 1;
    if (shown == 0 && cover == painted_.rend())
        canvas.clear(Colour{});

    const DrawMask* mask = nullptr;
    int pushed = 0;
    const auto popMasks = [&] {
        for (; pushed > 0; --pushed)
            canvas.popClip();
    };
    for (auto item = painted_.begin() + static_cast<std::ptrdiff_t>(std::max(shown, covered));
         item != painted_.end(); ++item) {
        if (!item->pixels.overlaps(region))
            continue;
        if (item->mask.get() != mask) {
            popMasks();
            mask = item->mask.get();
            pushed = pushMasks(canvas, mask);
        }
        if (!canvas.draw(item->drawable, item->tint, item->alpha))
            owed_.push_back(item->pixels);
    }
    popMasks();
    canvas.popClip();
}

} // namespace lumo
