#pragma once

namespace lumo {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle; y grows downward.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both; one with neither width nor height adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    /// The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and this one after it.
    Matrix operator*(const Matrix& inner) const;
    bool isInvertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    Matrix inverted() const;
    /// True when the transform neither turns nor mirrors.
    bool isUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }

    bool operator==(const Matrix&) const = default;
};

} // namespace lumo
