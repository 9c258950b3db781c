#pragma once

#include "platform/display/DrawList.h"

namespace lumo {

/// Paints the stage onto a canvas, scaled to show all of it, and repaints only what has changed.
class Renderer {
public:
    /// `screen` gives the shape of the device's screen, which is fitted into the canvas.
    Renderer(Stage& stage, Size screen)
        : stage_(stage)
        , screen_(screen)
    {
    }

    /// Brings the canvas up to date and gives the boxes of pixels that it painted; none when all is as it was.
    std::vector<Rect> paint(Canvas& canvas);
    /// False while the canvas still owes a part of the picture, which another paint will bring.
    bool isComplete() const { return owed_.empty(); }
    /// Has the next paint cover everything, as a new or resized canvas needs.
    void forget() { canvasSize_.reset(); }

    /// From stage points to the pixels of a canvas of that size.
    Matrix view(Size canvas) const;

private:
    Rect screenIn(Size canvas) const;
    /// The first `shown` items of the list are all that the canvas showed before this paint.
    void paintRegion(Canvas& canvas, const Rect& region, std::size_t shown);

    Stage& stage_;
    Size screen_;
    std::optional<Size> canvasSize_;
    std::uint64_t revision_ = 0;
    DrawList painted_;
    /// Paints since what is in view was last kept.
    std::uint64_t paintsSinceKept_ = 0;
    /// Where the canvas has put something off until the next paint.
    std::vector<Rect> owed_;
};

} // namespace lumo
