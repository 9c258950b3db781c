#pragma once

#include "backends/cairo/CairoArt.h"

#include <string_view>

namespace lumo {

/// A PNG, JPEG, GIF or SVG picture of a page.
class WebPicture {
public:
    /// Null for a picture that is broken, too large or of another kind.
    static std::unique_ptr<WebPicture> decode(std::string_view bytes);

    virtual ~WebPicture() = default;

    virtual Size size() const = 0;
    virtual void paint(cairo_t* cairo, const Rect& box) const = 0;
};

} // namespace lumo
