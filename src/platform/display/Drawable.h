#pragma once

#include "platform/core/Colour.h"
#include "platform/display/Path.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lumo {

/// Something that a canvas can draw. It never changes, so it may be shared, cached and compared by address.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// The box around everything that it paints, in its own points.
    virtual Rect inkBounds() const = 0;
};

/// Nothing (no stops), one colour, or a gradient over a figure's box.
struct Paint {
    enum class Spread { linear, radial };
    struct Stop {
        double offset;
        Colour colour;
    };

    Paint() = default;
    Paint(const Colour& colour)
        : stops{{0, colour}}
    {
    }

    bool isNone() const { return stops.empty(); }
    bool isGradient() const { return stops.size() > 1; }

    std::vector<Stop> stops;
    Spread spread = Spread::linear;
    /// Where a linear gradient runs, in degrees: 0 to the right, 90 downward.
    double angle = 90;
};

/// A filled and stroked outline. With neither paint it is unseen, yet has a size and takes taps.
class Figure final : public Drawable {
public:
    Figure(Path outline, Paint fillPaint, Paint strokePaint = {}, double lineWidth = 0)
        : path(std::move(outline))
        , box(path.bounds())
        , fill(std::move(fillPaint))
        , stroke(std::move(strokePaint))
        , strokeWidth(stroke.isNone() ? 0 : lineWidth)
    {
    }

    Rect inkBounds() const override
    {
        return fill.isNone() && stroke.isNone() ? Rect{} : box.grown(strokeWidth / 2);
    }

    /// True when nothing shows through its box.
    bool isOpaqueBox() const
    {
        const auto isOpaque = [](const Paint::Stop& stop) { return stop.colour.alpha >= 1; };
        return path.isRectangle() && !fill.isNone() && std::ranges::all_of(fill.stops, isOpaque);
    }

    const Path path;
    const Rect box;
    const Paint fill;
    const Paint stroke;
    const double strokeWidth;
};

/// A library picture, made by a backend. Its top-left corner is its origin.
class Picture : public Drawable {
public:
    virtual const std::string& name() const = 0;
    /// In stage points.
    virtual Size size() const = 0;
    /// A PNG file of the picture, one pixel to the point.
    virtual std::vector<std::uint8_t> encodePng() const = 0;

    Rect inkBounds() const override { return {0, 0, size().width, size().height}; }
};

using PicturePtr = std::shared_ptr<const Picture>;

/// A picture brought to another size by stretching only what lies along `grid`, so that corners keep shape.
class SlicedPicture final : public Drawable {
public:
    SlicedPicture(PicturePtr source, const Rect& middle, Size target)
        : picture(std::move(source))
        , grid(middle)
        , size(target)
    {
    }

    Rect inkBounds() const override { return {0, 0, size.width, size.height}; }

    const PicturePtr picture;
    const Rect grid;
    const Size size;
};

} // namespace lumo
