/*
 * Builds outlines from lines and cubic curves, then measures and hit-tests them. An arc is stored
 * as plain curves, so the queries need to know no ellipse. Both bounds and contains work on
 * polygons that are flattened afresh on each call, so their answers for curves are approximate.
 */
#include "platform/display/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumo {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
/// Enough for the box of a curve as wide as the stage to be right to a fraction of a point.
constexpr int stepsPerCurve = 64;

Point onCurve(Point from, const Path::Segment& curve, double t)
{
    const auto blend = [t, u = 1 - t](double a, double b, double c, double d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {blend(from.x, curve.first.x, curve.second.x, curve.to.x),
        blend(from.y, curve.first.y, curve.second.y, curve.to.y)};
}

} // namespace

// The radius is cut to half the shorter side so that corners cannot overlap: 100 by 20 with radius
// 30 gets r = 10, and the left and right edges shrink to nothing.
Path Path::rectangle(const Rect& rect, double radius)
{
    const double r = std::min({radius, rect.width / 2, rect.height / 2});
    Path path;
    const auto corner = [&](Point reach, Point centre, double angle) {
        path.lineTo(reach);
        if (r > 0)
            path.arc(centre, {r, r}, angle, quarterTurn);
    };
    path.moveTo({rect.x + r, rect.y});
    corner({rect.right() - r, rect.y}, {rect.right() - r, rect.y + r}, -quarterTurn);
    corner({rect.right(), rect.bottom() - r}, {rect.right() - r, rect.bottom() - r}, 0);
    corner({rect.x + r, rect.bottom()}, {rect.x + r, rect.bottom() - r}, quarterTurn);
    corner({rect.x, rect.y + r}, {rect.x + r, rect.y + r}, 2 * quarterTurn);
    path.close();
    path.isRectangle_ = r <= 0;
    return path;
}

Path Path::ellipse(const Rect& box)
{
    Path path;
    path.moveTo({box.right(), box.centre().y});
    path.arc(box.centre(), {box.width / 2, box.height / 2}, 0, 4 * quarterTurn);
    path.close();
    return path;
}

// The first curve starts wherever the path ends, so the path must already stand at the angle
// `from`.
void Path::arc(Point centre, Size radii, double from, double sweep)
{
    // A cubic curve follows an ellipse closely for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / quarterTurn - 1e-9)));
    // The 1e-9 above keeps rounding noise from adding a fifth curve to a full turn. A negative
    // sweep makes both step and reach negative, which turns the control points round as well.
    const double step = sweep / pieces;
    const double reach = 4.0 / 3 * std::tan(step / 4);
    const auto at = [&](double angle, double along) {
        return Point{centre.x + radii.width * (std::cos(angle) - along * std::sin(angle)),
            centre.y + radii.height * (std::sin(angle) + along * std::cos(angle))};
    };
    for (int i = 0; i < pieces; ++i) {
        const double start = from + i * step;
        curveTo(at(start, reach), at(start + step, -reach), at(start + step, 0));
    }
}

void Path::close()
{
    const auto start = std::find_if(segments_.rbegin(), segments_.rend(),
        [](const Segment& segment) { return segment.verb == Verb::move; });
    // The closing segment carries the point of the latest move, so end() is back at the start;
    // without a move nothing is added.
    if (start != segments_.rend())
        segments_.push_back({Verb::close, start->to});
}

Rect Path::bounds() const
{
    Point least = end();
    Point most = least;
    for (const auto& polygon : polygons()) {
        for (const Point point : polygon) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    // Rounding keeps the noise of sines out of the layouts that measure a shape.
    const auto tidy = [](Point p) {
        return Point{std::round(p.x * 1024) / 1024, std::round(p.y * 1024) / 1024};
    };
    return Rect::between(tidy(least), tidy(most));
}

bool Path::contains(Point point) const
{
    int winding = 0;
    for (const auto& polygon : polygons()) {
        // Starting at the last point supplies the edge that closes an open polygon.
        Point from = polygon.back();
        for (const Point to : polygon) {
            // Level edges never cross, so the division below has no zero divisor. In a square from
            // 0 to 10, the point (5, 5) counts only the right edge, which runs down: winding 1.
            const bool crosses = (from.y <= point.y) != (to.y <= point.y);
            if (crosses && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
                winding += to.y > from.y ? 1 : -1;
            from = to;
        }
    }
    return winding != 0;
}

std::vector<std::vector<Point>> Path::polygons() const
{
    std::vector<std::vector<Point>> polygons;
    Point from;
    for (const Segment& segment : segments_) {
        if (segment.verb == Verb::move || polygons.empty())
            polygons.emplace_back();
        for (int i = 1; segment.verb == Verb::curve && i < stepsPerCurve; ++i)
            polygons.back().push_back(onCurve(from, segment, static_cast<double>(i) / stepsPerCurve));
        polygons.back().push_back(segment.to);
        from = segment.to;
    }
    return polygons;
}

} // namespace lumo
