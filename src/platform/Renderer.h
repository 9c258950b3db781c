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
    /// What a paint knows of the items at the head of its list.
    struct Head {
        /// So many paint as they did in the last frame.
        std::size_t steady;
        /// So many are all that the canvas shows, in every region.
        std::size_t shown;
        /// Those that the canvas has kept a copy of still paint as they did then.
        bool mayRestore;
        /// Whether it is worth a copy of them.
        bool mayKeep;
    };
    void paintRegion(Canvas& canvas, const Rect& region, const Head& head);
    /// Forgets the copy, and has the canvas free its memory once it has gone long unused.
    void letGoOfKept(Canvas& canvas);

    /// The items whose painting of a large box the canvas has kept, so that a fade over a still scene
    /// repaints only what fades.
    struct Kept {
        Rect pixels;
        DrawList below;
    };

    Stage& stage_;
    Size screen_;
    std::optional<Size> canvasSize_;
    std::uint64_t revision_ = 0;
    DrawList painted_;
    /// Where the canvas has put something off until the next paint.
    std::vector<Rect> owed_;
    std::optional<Kept> kept_;
    /// Whether this paint has put back or made the copy, which is otherwise let go of.
    bool isKeptInUse_ = false;
    int paintsUnkept_ = 0;
    /// Where the last paint's changes began.
    std::size_t lastSteady_ = 0;
};

} // namespace lumo
