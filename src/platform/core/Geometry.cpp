/*
 * The arithmetic behind placing, clipping and hit testing boxes. Results that span two corners go
 * through `between`, which sorts the corners, so width and height never come out negative there.
 * `roundedOut` rounds the edges and not the size, and a matrix turns a box into the upright box
 * around it.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace lumo {

Rect Rect::between(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::contains(Point point) const
{
    // The right and bottom edges lie outside, so boxes side by side never both claim a point.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const
{
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const
{
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // Boxes that merely share an edge do not intersect; the result is then the zero rectangle at
    // the origin.
    return from.x < to.x && from.y < to.y ? between(from, to) : Rect{};
}

Rect Rect::united(const Rect& other) const
{
    if (other.width <= 0 && other.height <= 0)
        return *this;
    if (width <= 0 && height <= 0)
        return other;
    return between({std::min(x, other.x), std::min(y, other.y)},
        {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::grown(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const
{
    return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
}

Rect Matrix::apply(const Rect& rect) const
{
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Sides that point left or up pull the corner with them. A quarter turn (a 0, b 1, c -1, d 0)
    // of a 4 by 2 box gives across (0, 4) and down (-2, 0): x moves by -2 and the size becomes 2
    // by 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
        corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
        std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
        b * inner.c + d * inner.d, origin.x, origin.y};
}

Matrix Matrix::inverted() const
{
    if (!isInvertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace lumo
