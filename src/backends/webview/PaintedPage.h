#pragma once

#include "backends/cairo/CairoArt.h"

#include <cstdio>
#include <optional>

namespace lumo {

/// A place on a page that leads to a web address.
struct PageLink {
    Rect box;
    std::string url;
};

/// All that is left of a page once it is laid out: what the painting process hands to the game.
struct PaintedPage {
    /// In points, which are also the page's CSS pixels.
    Size size;
    std::string title;
    /// In document order.
    std::vector<PageLink> links;
    /// Keeps the memory of the pixels, where the surface does not own it.
    std::shared_ptr<void> mapping;
    /// The whole page, at any number of pixels to the point.
    SurfacePtr pixels;

    /// The address under a point of the page, or null.
    const std::string* linkAt(Point point) const;

    [[nodiscard]] bool write(std::FILE* file) const;
    /// Maps the file, so that the pixels are not copied; nothing when it is not a whole page.
    static std::optional<PaintedPage> read(int file);
};

} // namespace lumo
