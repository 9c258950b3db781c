#pragma once

#include "platform/display/Node.h"
#include "platform/ports/Canvas.h"

namespace lumo {

struct DrawMask {
    std::shared_ptr<const DrawMask> outer;
    std::vector<Placed<Figure>> outlines;
};

/// One drawable with all that its ancestors do to it.
struct DrawItem {
    /// Tells items apart from one frame to the next; never dereferenced.
    const Node* owner;
    Placed<Drawable> drawable;
    ColourTransform tint;
    double alpha;
    std::shared_ptr<const DrawMask> mask;
    /// The pixels that it may touch, and those that it is sure to hide.
    Rect pixels;
    Rect opaque;
};

/// Everything that a frame shows, back to front.
using DrawList = std::vector<DrawItem>;

/// Lists what can be seen of `root` inside the box `visible`, which is in pixels.
DrawList flatten(const Node& root, const Matrix& toPixels, const Rect& visible);

/// Everything under `root` that it would draw with its own alpha and visibility, and its ancestors', set
/// aside, and nothing cut away by masks or the screen's edges: what it will show when it comes into view.
std::vector<Placed<Drawable>> drawablesUnder(const Node& root, const Matrix& toPixels);

/// How many items at the head of `after` paint as those of `before` do.
std::size_t sameHead(const DrawList& before, const DrawList& after);

/// A few boxes, none overlapping another, which hold `also` and outside which the two lists paint the same.
std::vector<Rect> changedRegions(const DrawList& before, const DrawList& after, const std::vector<Rect>& also);

} // namespace lumo
