#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace lumo {

/// An outline of straight and cubic segments.
class Path {
public:
    enum class Verb { move, line, curve, close };
    struct Segment {
        Verb verb;
        Point to;
        /// The two control points of a curve.
        Point first = {};
        Point second = {};
    };

    static Path rectangle(const Rect& rect, double radius = 0);
    static Path ellipse(const Rect& box);

    void moveTo(Point to) { segments_.push_back({Verb::move, to}); }
    void lineTo(Point to) { segments_.push_back({Verb::line, to}); }
    void curveTo(Point first, Point second, Point to) { segments_.push_back({Verb::curve, to, first, second}); }
    /// Continues along an ellipse from angle `from` through `sweep` radians, clockwise when positive.
    void arc(Point centre, Size radii, double from, double sweep);
    void close();

    const std::vector<Segment>& segments() const { return segments_; }
    Point end() const { return segments_.empty() ? Point{} : segments_.back().to; }
    Rect bounds() const;
    /// By the non-zero winding rule.
    bool contains(Point point) const;
    /// True for a plain, sharp-cornered rectangle.
    bool isRectangle() const { return isRectangle_; }

private:
    std::vector<std::vector<Point>> polygons() const;

    std::vector<Segment> segments_;
    bool isRectangle_ = false;
};

} // namespace lumo
