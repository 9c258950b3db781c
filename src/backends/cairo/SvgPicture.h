#pragma once

#include "backends/cairo/CairoArt.h"

#include <filesystem>

namespace lumo {

/// A picture in an SVG file. The file is read when the picture is painted, which a canvas seldom asks for.
class SvgPicture final : public Picture, public CairoArt {
public:
    SvgPicture(std::filesystem::path file, Size size);

    const std::string& name() const override { return name_; }
    Size size() const override { return size_; }
    std::vector<std::uint8_t> encodePng() const override;
    void paint(cairo_t* cairo) const override;

    /// One pixel to the point.
    SurfacePtr rasterise() const;

private:
    std::filesystem::path file_;
    std::string name_;
    Size size_;
};

} // namespace lumo
