#pragma once

#include <algorithm>
#include <cstdint>

namespace lumo {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value)
    {
        return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1};
    }

    bool operator==(const Colour&) const = default;
};

/// Multiplies each colour channel and adds an offset (0 to 255). Opacity is a node's own property.
struct ColourTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    Colour apply(const Colour& colour) const
    {
        return {std::clamp(colour.red * redMultiplier + redOffset / 255, 0.0, 1.0),
            std::clamp(colour.green * greenMultiplier + greenOffset / 255, 0.0, 1.0),
            std::clamp(colour.blue * blueMultiplier + blueOffset / 255, 0.0, 1.0), colour.alpha};
    }

    /// The transform that applies `inner` first and this one after it.
    ColourTransform operator*(const ColourTransform& inner) const
    {
        return {redMultiplier * inner.redMultiplier, greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier, redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset, blueMultiplier * inner.blueOffset + blueOffset};
    }

    bool operator==(const ColourTransform&) const = default;
};

} // namespace lumo
