/*
 * Draws litehtml's boxes with Cairo: background, borders and list bullets. paintBackground and
 * paintBorders both narrow the clip to the rounded outline from roundedBox and then paint plainly
 * inside it, so the clip gives the shape. Their helpers clipToBox and paintTiles leave the Cairo
 * state changed, so a caller must bracket them with cairo_save and cairo_restore. Clips only ever
 * shrink within such a bracket, which is why successive calls to clipToBox intersect.
 */
#include "backends/litehtml/BoxPainting.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lumo {
namespace {

/// Tiles are rasterised at this many pixels to the point.
constexpr double tileDensity = 2;
// Bounds the tile's memory. A side that would need more pixels is rasterised at this length and
// stretched back when painted.
constexpr double longestTileSide = 2048;

/// Clockwise from the top left, like the radii below.
std::array<Point, 4> cornersOf(const Rect& box)
{
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

/// `inset` is taken off the radii, for the inner edge of a border.
Path roundedBox(const Rect& box, const litehtml::border_radiuses& radii, double inset = 0)
{
    const std::array<std::pair<int, int>, 4> lengths{
        {{radii.top_left_x, radii.top_left_y}, {radii.top_right_x, radii.top_right_y},
            {radii.bottom_right_x, radii.bottom_right_y}, {radii.bottom_left_x, radii.bottom_left_y}}};
    // The direction from each corner towards the middle of the box, with y growing downwards; it
    // leads from the corner to the centre of its arc.
    constexpr std::array<Point, 4> inward{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    constexpr double quarter = std::numbers::pi / 2;

    Path path;
    for (int i = 0; const Point corner : cornersOf(box)) {
        // An inset larger than the radius gives 0, which is a sharp corner.
        Size radius{std::max(0.0, lengths[i].first - inset), std::max(0.0, lengths[i].second - inset)};
        // Keeps a radius within half the box: a radius of 80 on a box 100 wide gives 1.6, so it
        // shrinks to 50. Both radii of a corner shrink by the same factor and keep their
        // proportion. The box must not be empty, since its sides are divisors here.
        const double excess = std::max({1.0, 2 * radius.width / box.width, 2 * radius.height / box.height});
        radius = {radius.width / excess, radius.height / excess};
        const Point centre{corner.x + inward[i].x * radius.width, corner.y + inward[i].y * radius.height};
        // Angles grow clockwise because y points down. The top left corner starts at two quarters,
        // on the left edge, and turns to the top edge; each next corner starts a quarter further
        // on.
        const double from = (i + 2) * quarter;
        const Point start{centre.x + radius.width * std::cos(from), centre.y + radius.height * std::sin(from)};
        // The line from the end of the last arc draws the straight edge between two corners. The
        // index may advance here because nothing below uses it.
        i++ == 0 ? path.moveTo(start) : path.lineTo(start);
        path.arc(centre, radius, from, quarter);
    }
    path.close();
    return path;
}

// Rasterises the picture once and repeats it in both directions from the origin of `first`. It
// fills the whole current clip, so the caller decides how far the tiles reach. `first` must not be
// empty, or the scale would divide by zero.
void paintTiles(cairo_t* cairo, const WebPicture& picture, const Rect& first)
{
    // 100 points become 200 pixels, painted at a scale of 0.5; 3000 points would need 6000, so
    // they get 2048 and are enlarged.
    const auto side = [](double points) { return std::min(points * tileDensity, longestTileSide); };
    const Size pixels{side(first.width), side(first.height)};
    const SurfacePtr tile = createSurface(pixels);
    picture.paint(CairoPtr(cairo_create(tile.get())).get(), {0, 0, pixels.width, pixels.height});
    // Cairo ties a source to the coordinates in force when it is set, so the move and the scaling
    // must come before it.
    cairo_translate(cairo, first.x, first.y);
    cairo_scale(cairo, first.width / pixels.width, first.height / pixels.height);
    cairo_set_source_surface(cairo, tile.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
    cairo_paint(cairo);
}

// The styles "none" and "hidden" take no width, whatever number the border carries.
double widthOf(const litehtml::border& border)
{
    return border.style > litehtml::border_style_hidden ? std::max(0, border.width) : 0;
}

} // namespace

Rect toRect(const litehtml::position& position)
{
    return {static_cast<double>(position.x), static_cast<double>(position.y),
        static_cast<double>(position.width), static_cast<double>(position.height)};
}

Colour toColour(const litehtml::web_color& colour)
{
    return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
}

void clipToBox(cairo_t* cairo, const Rect& box, const litehtml::border_radiuses& radii)
{
    // An empty box adds no path, and clipping to an empty path shuts out all painting. This relies
    // on no path being left over from earlier drawing.
    if (!box.isEmpty())
        addPath(cairo, roundedBox(box, radii));
    cairo_clip(cairo);
}

void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, const WebPicture* picture)
{
    cairo_save(cairo);
    // The root's background covers the whole page, however little is on it.
    if (!background.is_root) {
        // The rounded border box and the square clip box are separate clips, so only what lies in
        // both is painted.
        clipToBox(cairo, toRect(background.border_box), background.border_radius);
        clipToBox(cairo, toRect(background.clip_box), {});
    }
    setColour(cairo, toColour(background.color));
    cairo_paint(cairo);

    const Rect first = toRect({background.position_x, background.position_y, background.image_size.width,
        background.image_size.height});
    // A picture that is missing or has no size leaves just the colour.
    if (picture && !first.isEmpty()) {
        const Rect area = toRect(background.clip_box);
        // The tiles spread in both directions, so a strip one tile high, or one tile wide below,
        // is what holds them to a single row or column.
        if (background.repeat == litehtml::background_repeat_repeat_x)
            clipToBox(cairo, {area.x, first.y, area.width, first.height}, {});
        if (background.repeat == litehtml::background_repeat_repeat_y)
            clipToBox(cairo, {first.x, area.y, first.width, area.height}, {});
        if (background.repeat == litehtml::background_repeat_no_repeat)
            picture->paint(cairo, first);
        else
            paintTiles(cairo, *picture, first);
    }
    cairo_restore(cairo);
}

void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const Rect& box)
{
    const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
    const double thickest = widthOf(std::ranges::max(sides, {}, widthOf));
    if (thickest == 0 || box.isEmpty())
        return;
    const Rect inside{box.x + widthOf(borders.left), box.y + widthOf(borders.top),
        box.width - widthOf(borders.left) - widthOf(borders.right),
        box.height - widthOf(borders.top) - widthOf(borders.bottom)};

    cairo_save(cairo);
    // Both outlines run the same way round, so the winding rule would fill the middle too;
    // even-odd leaves only the ring between them. When the borders leave no inside, the whole box
    // is the ring.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    addPath(cairo, roundedBox(box, borders.radius));
    // All inner corners lose the thickest width: a radius of 10 with sides of 2 and 4 becomes 6
    // everywhere.
    if (!inside.isEmpty())
        addPath(cairo, roundedBox(inside, borders.radius, thickest));
    cairo_clip(cairo);

    // Each side owns the wedge from its corners to the middle; without smoothing, wedges meet without a seam.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    const auto outer = cornersOf(box);
    const auto inner = cornersOf(inside);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (widthOf(sides[i]) == 0)
            continue;
        const std::size_t next = (i + 1) % sides.size();
        // Going through the centre makes the wedge cover the inner curve of a rounded corner as
        // well; the clip removes the surplus. The fill clears the path, so the next side's first
        // cairo_line_to starts a new one.
        for (const Point point : {outer[i], outer[next], inner[next], inside.centre(), inner[i]})
            cairo_line_to(cairo, point.x, point.y);
        setColour(cairo, toColour(sides[i].color));
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker)
{
    const Rect box = toRect(marker.pos);
    const Paint paint = toColour(marker.color);
    // A circle is outlined with a line of width 1 and a square is filled; any other marker type
    // falls back to a filled ellipse.
    const bool isRing = marker.marker_type == litehtml::list_style_type_circle;
    const Path outline
        = marker.marker_type == litehtml::list_style_type_square ? Path::rectangle(box) : Path::ellipse(box);
    paintFigure(cairo, isRing ? Figure(outline, {}, paint, 1) : Figure(outline, paint), {}, 1);
}

} // namespace lumo
