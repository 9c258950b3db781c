/*
 * Turns the text of an SVG path into a Path, one command at a time. PathReader holds the text
 * still unread; each pass of read() takes a command letter, or goes on with the last one when a
 * number follows, and settles the point that coordinates count from. Then run() takes the numbers
 * of that command off the text and appends to the path. A mistake on the way throws, and the
 * finished path is handed out only once its coordinates prove finite.
 */
#include "backends/library/PathData.h"

#include "backends/library/Xml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace lumo {
namespace {

class PathReader {
public:
    explicit PathReader(std::string_view data)
        : rest_(data)
    {
    }

    Path read()
    {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M 0 0 10 0 10 10" is one move and two
                // lines.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z takes no numbers, so going on with it would never shorten the text and the
                // loop would not end.
                fail();
            }
            // Settled once for the whole command, so the control points of a relative curve count
            // from its start and not from one another.
            origin_ = std::islower(static_cast<unsigned char>(command)) ? path_.end() : Point{};
            const auto kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            // Also catches data that begins with a number, as `command` is then still 0.
            if (path_.segments().empty() && kind != 'M')
                fail();
            run(kind);
            // Q leaves this false although it is stored as a cubic, so an S after it has no
            // control to mirror.
            followsCubic_ = kind == 'C' || kind == 'S';
        }
        // Numbers that each fit may still add up, or reach round an arc, to more than fits.
        const auto isFinite = [](Point point) { return std::isfinite(point.x) && std::isfinite(point.y); };
        for (const Path::Segment& segment : path_.segments()) {
            if (!isFinite(segment.to) || !isFinite(segment.first) || !isFinite(segment.second))
                throw std::invalid_argument("path data that reaches too far to count");
        }
        return path_;
    }

private:
    void run(char command)
    {
        const Point from = path_.end();
        switch (command) {
        case 'M':
            return path_.moveTo(point());
        case 'L':
            return path_.lineTo(point());
        case 'H':
            return path_.lineTo({origin_.x + number(), from.y});
        case 'V':
            return path_.lineTo({from.x, origin_.y + number()});
        case 'C':
        case 'S': {
            // Each point is read in a statement of its own, since the order in which a call's
            // arguments are evaluated is not fixed.
            const Point first = command == 'C' ? point() : mirroredControl();
            const Point second = point();
            return path_.curveTo(first, second, point());
        }
        case 'Q': {
            const Point control = point();
            const Point to = point();
            // A cubic draws the same curve when its controls lie two thirds of the way to the
            // quadratic's one. From (0,0) by (30,60) to (60,0), they are (20,40) and (40,40).
            const auto towardControl = [control](Point end) {
                return Point{(end.x + 2 * control.x) / 3, (end.y + 2 * control.y) / 3};
            };
            return path_.curveTo(towardControl(from), towardControl(to), to);
        }
        case 'A':
            return arc(from);
        case 'Z':
            return path_.close();
        default:
            fail();
        }
    }

    // Reflects the last control through the current point: at (10,10), a control of (7,6) gives
    // (13,14).
    Point mirroredControl() const
    {
        const Point from = path_.end();
        if (!followsCubic_)
            return from;
        const Point control = path_.segments().back().second;
        return {2 * from.x - control.x, 2 * from.y - control.y};
    }

    void arc(Point from)
    {
        Size radii{number(), number()};
        const bool isRotated = number() != 0;
        const bool isLarge = number() != 0;
        const bool isClockwise = number() != 0;
        const Point to = point();
        // Equal ends would make `squared` zero, and the division by it below meaningless.
        if (isRotated || radii.width <= 0 || radii.height <= 0 || to == from)
            fail();

        // Measured in radii, the ellipse is a unit circle; one too small to span the chord grows.
        Point half{(from.x - to.x) / 2 / radii.width, (from.y - to.y) / 2 / radii.height};
        const double growth = std::max(1.0, std::hypot(half.x, half.y));
        radii = {radii.width * growth, radii.height * growth};
        half = {half.x / growth, half.y / growth};
        // The centre lies square to the chord, and the two flags choose its side. From (0,0) to
        // (10,10) with radii of 10, small and clockwise, `half` is (-0.5,-0.5), `side` is 1 and
        // the centre comes to (0,10). Rounding can push the root's argument just below zero, hence
        // the max.
        const double squared = half.x * half.x + half.y * half.y;
        const double side = (isLarge == isClockwise ? -1 : 1) * std::sqrt(std::max(0.0, 1 / squared - 1));
        const Point centre{side * half.y, -side * half.x};

        const double start = std::atan2(half.y - centre.y, half.x - centre.x);
        double sweep = std::atan2(-half.y - centre.y, -half.x - centre.x) - start;
        // The difference of two angles may run the wrong way round: from 170 to -170 degrees it is
        // -340, and a full turn makes it the clockwise 20.
        if ((sweep > 0) != isClockwise)
            sweep += (isClockwise ? 2 : -2) * std::numbers::pi;
        path_.arc({(from.x + to.x) / 2 + centre.x * radii.width, (from.y + to.y) / 2 + centre.y * radii.height},
            radii, start, sweep);
    }

    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {origin_.x + number(), origin_.y + number()}; }

    // Stops at the first character that cannot belong to the number, so "10-5" gives 10 and then
    // -5 without a separator.
    double number()
    {
        skipSeparators();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{} || !std::isfinite(value))
            fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    /// False at the end of the data.
    bool skipSeparators()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return !rest_.empty();
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("bad path data before " + inQuotes(rest_)); }

    // Views the caller's text, which must outlive the reader.
    std::string_view rest_;
    Path path_;
    Point origin_;
    bool followsCubic_ = false;
};

} // namespace

Path parsePathData(std::string_view data)
{
    return PathReader(data).read();
}

} // namespace lumo
