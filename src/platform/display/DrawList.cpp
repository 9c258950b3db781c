/*
 * Turns a node tree into a flat list of drawables in pixel space and compares two such lists to
 * find what must be repainted. `flattenInto` walks the tree back to front, passing matrix, tint,
 * alpha, mask and visible box down in `Inherited`, and drops what cannot be seen. `changedRegions`
 * pairs the items of two lists in order and gathers the boxes of the rest through `addRegion`.
 * `drawablesUnder` is a separate walk that ignores alpha, masks and clipping.
 */
#include "platform/display/DrawList.h"

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace lumo {
namespace {

/// Below this, an 8-bit channel does not change.
constexpr double faintestAlpha = 0.5 / 255;
/// Antialiasing and snapping to whole pixels reach this far beyond a drawable's box.
constexpr double pixelMargin = 2;
/// More regions than this cost more in repeated set-up than they save.
constexpr std::size_t mostRegions = 12;

struct Inherited {
    Matrix matrix;
    ColourTransform tint;
    double alpha;
    std::shared_ptr<const DrawMask> mask;
    Rect visible;
};

// Only existence is tested, not visibility, so hidden shapes in a mask still cut.
void collectOutlines(const Node& node, const Matrix& matrix, std::vector<Placed<Figure>>& outlines)
{
    if (const auto* shape = dynamic_cast<const Shape*>(&node))
        outlines.push_back({shape->figure(), matrix});
    if (!node.asContainer())
        return;
    for (const auto& child : node.asContainer()->children()) {
        if (child->exists())
            collectOutlines(*child, matrix * child->matrix(), outlines);
    }
}

Rect opaquePart(const Placed<Drawable>& drawable, const Inherited& state)
{
    const auto* figure = dynamic_cast<const Figure*>(drawable.content.get());
    if (!figure || state.mask || state.alpha < 1 || !drawable.matrix.isUpright() || !figure->isOpaqueBox())
        return {};
    // Drawn in by a pixel, as the edges may be blended: a box from 0 to 100 surely hides only 1 to
    // 99.
    return drawable.matrix.apply(figure->box).grown(-1);
}

void flattenInto(DrawList& list, const Node& node, const Matrix& toPixels, const Inherited& outer)
{
    if (!node.isDrawn())
        return;
    Inherited state{outer.matrix * node.matrix(), outer.tint * node.colourTransform(),
        outer.alpha * std::clamp(node.alpha(), 0.0, 1.0), outer.mask, outer.visible};
    if (const Node* mask = node.mask()) {
        // The mask may hang elsewhere in the tree, so its matrix is built from the stage down and
        // not from `outer`.
        const Matrix maskMatrix = toPixels * mask->stageMatrix();
        auto inner = std::make_shared<DrawMask>(DrawMask{outer.mask, {}});
        collectOutlines(*mask, maskMatrix, inner->outlines);
        state.mask = std::move(inner);
        state.visible = state.visible.intersected(maskMatrix.apply(mask->localBounds()).roundedOut());
    }
    // Skipping the children too is right, as none can undo this: alpha factors are at most 1, the
    // visible box only shrinks, and a product with a singular matrix stays singular.
    if (state.alpha < faintestAlpha || state.visible.isEmpty() || !state.matrix.isInvertible())
        return;

    for (Piece& piece : node.pieces()) {
        const Rect ink = piece.drawable->inkBounds();
        Placed<Drawable> placed{
            std::move(piece.drawable), state.matrix * Matrix{.tx = piece.offset.x, .ty = piece.offset.y}};
        const Rect pixels = placed.matrix.apply(ink).grown(pixelMargin).roundedOut().intersected(state.visible);
        if (ink.isEmpty() || pixels.isEmpty())
            continue;
        // `opaque` is empty under any mask, and only masks shrink `state.visible`; a cover that
        // contains it therefore fills the whole box given to `flatten`, and the full list can go.
        const Rect opaque = opaquePart(placed, state);
        // Whatever lies under a full cover may move as it likes without costing a repaint.
        if (opaque.contains(state.visible))
            list.clear();
        list.push_back({&node, std::move(placed), state.tint, state.alpha, state.mask, pixels, opaque});
    }
    if (const Container* container = node.asContainer()) {
        for (const auto& child : container->children())
            flattenInto(list, *child, toPixels, state);
    }
}

// `matrix` must already lead from this node's own space: the root's own matrix and visibility are
// not looked at, only its descendants'.
void collectDrawables(const Node& node, const Matrix& matrix, std::vector<Placed<Drawable>>& drawables)
{
    for (Piece& piece : node.pieces()) {
        if (!piece.drawable->inkBounds().isEmpty())
            drawables.push_back(
                {std::move(piece.drawable), matrix * Matrix{.tx = piece.offset.x, .ty = piece.offset.y}});
    }
    if (const Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            if (child->isDrawn())
                collectDrawables(*child, matrix * child->matrix(), drawables);
        }
    }
}

bool isSameMask(const DrawMask* a, const DrawMask* b)
{
    // Each `flatten` builds new masks, so they are compared by content, link by link; with a null
    // on either side, only two nulls match.
    return a && b ? a->outlines == b->outlines && isSameMask(a->outer.get(), b->outer.get()) : a == b;
}

bool paintsTheSame(const DrawItem& a, const DrawItem& b)
{
    return a.drawable == b.drawable && a.tint == b.tint && a.alpha == b.alpha
        && isSameMask(a.mask.get(), b.mask.get());
}

void addRegion(std::vector<Rect>& regions, Rect region)
{
    const auto mustMerge
        = [&](const Rect& other) { return other.overlaps(region) || regions.size() >= mostRegions; };
    // A grown region may touch boxes it missed before, so the search starts afresh after each
    // merge. With 12 separate boxes, a 13th joins the first, leaving 11, and the push makes 12
    // again.
    for (auto other = std::ranges::find_if(regions, mustMerge); other != regions.end();
         other = std::ranges::find_if(regions, mustMerge)) {
        region = region.united(*other);
        regions.erase(other);
    }
    regions.push_back(region);
}

} // namespace

DrawList flatten(const Node& root, const Matrix& toPixels, const Rect& visible)
{
    DrawList list;
    flattenInto(list, root, toPixels, {toPixels, {}, 1, nullptr, visible});
    return list;
}

std::vector<Placed<Drawable>> drawablesUnder(const Node& root, const Matrix& toPixels)
{
    std::vector<Placed<Drawable>> drawables;
    collectDrawables(root, toPixels, drawables);
    return drawables;
}

std::size_t sameHead(const DrawList& before, const DrawList& after)
{
    const auto [left, right]
        = std::ranges::mismatch(before, after, [](const DrawItem& old, const DrawItem& item) {
              return old.owner == item.owner && paintsTheSame(old, item);
          });
    // For A B C against A B D C this is 2.
    return static_cast<std::size_t>(right - after.begin());
}

std::vector<Rect> changedRegions(const DrawList& before, const DrawList& after, const std::vector<Rect>& also)
{
    std::vector<Rect> regions;
    for (const Rect& region : also)
        addRegion(regions, region);
    // Items that keep their look and their order are matched up; every other one, old or new, is a change.
    auto unmatched = before.begin();
    for (const DrawItem& item : after) {
        // The search never goes back, so a change of order counts as a change: from A B C to A C
        // B, C is matched past B, and B's old and new boxes are both added.
        const auto match = std::find_if(unmatched, before.end(),
            [&](const DrawItem& old) { return old.owner == item.owner && paintsTheSame(old, item); });
        if (match == before.end()) {
            addRegion(regions, item.pixels);
            continue;
        }
        for (; unmatched != match; ++unmatched)
            addRegion(regions, unmatched->pixels);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        addRegion(regions, unmatched->pixels);
    return regions;
}

} // namespace lumo
