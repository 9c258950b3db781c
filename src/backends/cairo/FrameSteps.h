#pragma once

#include "backends/cairo/CairoArt.h"
#include "backends/cairo/RasterWorkers.h"
#include "platform/ports/Canvas.h"

#include <optional>
#include <unordered_map>
#include <variant>

namespace lumo {

/// What a frame is painted with, in the canvas's pixels.
namespace steps {

/// Narrows painting to a box, or to the union of some outlines, until the matching Unclip.
struct ClipToBox {
    Rect pixels;
};
struct ClipToOutlines {
    std::vector<Placed<Figure>> outlines;
};
struct Unclip { };
/// Fills the clip.
struct Clear {
    Colour colour;
};
struct FillBox {
    Rect pixels;
    Colour colour;
};
struct FillFigure {
    std::shared_ptr<const Figure> figure;
    Matrix matrix;
    ColourTransform tint;
    double alpha;
};
/// A box with a downward gradient, filled as flat bands, which costs no more than one flat colour.
struct FillBands {
    std::shared_ptr<const Figure> figure;
    Rect pixels;
    ColourTransform tint;
    double alpha;
};
/// A raster stretched over an upright box. A raster that is still on its way is null until it is supplied.
struct Copy {
    cairo_surface_t* raster;
    Rect pixels;
    double alpha;
};
/// A raster of the box `ink`, placed by a matrix that turns or skews it.
struct CopyTurned {
    cairo_surface_t* raster;
    Rect ink;
    Matrix matrix;
    double alpha;
};

} // namespace steps

using Step = std::variant<steps::ClipToBox, steps::ClipToOutlines, steps::Unclip, steps::Clear, steps::FillBox,
    steps::FillFigure, steps::FillBands, steps::Copy, steps::CopyTurned>;

/// The surfaces that the steps of one band draw from. Cairo promises nothing about one surface used by two
/// threads at once, so a band painted beside another draws from surfaces of its own over the same pixels.
class Sources {
public:
    explicit Sources(bool isBeside)
        : isBeside_(isBeside)
    {
    }

    cairo_surface_t* operator()(cairo_surface_t* raster);

private:
    const bool isBeside_;
    std::unordered_map<cairo_surface_t*, SurfacePtr> own_;
};

/// What a frame paints, kept to the frame's end. Then it is painted in one go or, where it blends many pixels,
/// in two bands of rows at once.
class FrameSteps {
public:
    /// A step that changes the clip, which every band takes.
    void add(Step step) { steps_.push_back({std::nullopt, std::move(step)}); }
    /// A step that paints no pixel outside `pixels`; none at all when that is empty. Gives its place, for
    /// `supply`.
    std::optional<std::size_t> add(const Rect& pixels, Step step);
    /// Keeps the surface alive until the steps are painted.
    cairo_surface_t* hold(cairo_surface_t* surface);
    /// Gives a copying step, added without it, its raster.
    void supply(std::size_t place, cairo_surface_t* raster);

    /// Paints the steps on `cairo` and forgets them. `lowerBand`, when given, draws on a surface of its own
    /// over the same pixels, and takes the lower band on `thread` where that is worth a hand-over.
    void paint(cairo_t* cairo, cairo_t* lowerBand, RasterWorkers<bool>& thread);

private:
    struct Entry {
        std::optional<Rect> pixels;
        Step step;
    };

    /// The first row of the lower band, which leaves about as much work on either side; none when the frame is
    /// too light to share.
    std::optional<int> splitRow(Size canvas) const;
    void paintRows(cairo_t* cairo, int top, int bottom, Sources& sources) const;

    std::vector<Entry> steps_;
    std::vector<SurfacePtr> held_;
    double work_ = 0;
};

} // namespace lumo
