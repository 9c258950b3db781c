#pragma once

#include "backends/cairo/CairoArt.h"

#include <filesystem>
#include <mutex>

namespace lumo {

class SvgDocument;

/// A picture in an SVG file. The file is read when the picture is painted, which a canvas seldom asks for.
class SvgPicture final : public Picture, public CairoArt {
public:
    /// `holdsText` tells that the file sets text, which only the thread that shapes text may paint.
    SvgPicture(std::filesystem::path file, Size size, bool holdsText);
    ~SvgPicture() override;

    const std::string& name() const override { return name_; }
    Size size() const override { return size_; }
    std::vector<std::uint8_t> encodePng() const override;
    void paint(cairo_t* cairo) const override;
    bool paintsOnAnyThread() const override { return !holdsText_; }
    std::shared_ptr<const void> keepParsed() const override;

    /// One pixel to the point.
    SurfacePtr rasterise() const;

private:
    /// The parsed file: the one that someone keeps, or a new one.
    std::shared_ptr<const SvgDocument> document() const;

    std::filesystem::path file_;
    std::string name_;
    Size size_;
    bool holdsText_;
    mutable std::mutex mutex_;
    mutable std::weak_ptr<const SvgDocument> document_;
};

} // namespace lumo
