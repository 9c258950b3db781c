#pragma once

#include "platform/display/Drawable.h"

#include <span>

namespace lumo {

/// A drawable with the transform that takes it to the canvas's pixels.
template <typename T>
struct Placed {
    std::shared_ptr<const T> content;
    Matrix matrix;

    bool operator==(const Placed&) const = default;
};

/// A surface of pixels that keeps its picture from one frame to the next.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// In pixels.
    virtual Size size() const = 0;

    /// Brackets the painting of one frame, in which a stage point measures `pixelsPerPoint`. The end gives the
    /// boxes of pixels where, after all, something was drawn roughly or not at all, to be painted again.
    virtual void beginFrame(double pixelsPerPoint) = 0;
    [[nodiscard]] virtual std::vector<Rect> endFrame() = 0;

    /// Narrows painting to a box, or to the union of some outlines, until the matching popClip.
    virtual void pushClip(const Rect& pixels) = 0;
    virtual void pushClip(std::span<const Placed<Figure>> outlines) = 0;
    virtual void popClip() = 0;

    /// Fills the clip with one colour.
    virtual void clear(const Colour& colour) = 0;
    /// False when, to keep the frame short, it has drawn it roughly or not at all, and wants to be asked again.
    [[nodiscard]] virtual bool draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha)
        = 0;
    /// Begins what drawing it so will need, where that costs the frame nothing, so that it is ready sooner.
    virtual void prepare(const Placed<Drawable>& drawable) = 0;
    /// It is still in view, though no recent frame has painted it: what drawing it again needs is kept for a
    /// while.
    virtual void keep(const Placed<Drawable>& drawable) = 0;
};

} // namespace lumo
