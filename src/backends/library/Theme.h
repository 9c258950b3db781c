#pragma once

#include "backends/library/Xml.h"
#include "platform/ports/TextShaper.h"

namespace lumo {

/// The named colours and text styles that clip files share.
class Theme {
public:
    explicit Theme(const XmlFile& file);

    /// "ink", "#2A2440" or either with an opacity, "ink/0.5"; throws std::invalid_argument otherwise.
    Colour colour(std::string_view text) const;
    /// "none", a colour, "linear(90, night, dusk 0.6, coral)" or "radial(white, white/0)".
    Paint paint(std::string_view text) const;
    /// The element's `style`, changed by its own attributes.
    TextStyle textStyle(XmlElement& element) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
    std::map<std::string, TextStyle> styles_;
};

} // namespace lumo
