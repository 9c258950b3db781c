#pragma once

#include "backends/litehtml/WebPicture.h"

#include <litehtml.h>

// Paints CSS boxes with Cairo.
namespace lumo {

Rect toRect(const litehtml::position& position);
Colour toColour(const litehtml::web_color& colour);

/// Narrows painting to a box with rounded corners.
void clipToBox(cairo_t* cairo, const Rect& box, const litehtml::border_radiuses& radii);
/// `picture` is that of the background, or null.
void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, const WebPicture* picture);
/// Every style of line is painted solid.
void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const Rect& box);
void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker);

} // namespace lumo
