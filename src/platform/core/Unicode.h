#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 throughout, but the game's length rules count 16-bit units.
namespace lumo {

/// Each invalid byte becomes U+FFFD.
std::u16string toUtf16(std::string_view text);

/// Half a surrogate pair is dropped, so the result is always valid.
std::string toUtf8(std::u16string_view text);

/// The text with its invalid bytes replaced.
std::string validUtf8(std::string_view text);

/// The length in 16-bit units: 1 for a Korean syllable, 2 for most emoji.
std::size_t length16(std::string_view text);

/// The first `count` 16-bit units, without a character that the cut would halve.
std::string left16(std::string_view text, std::size_t count);

/// Escapes everything but ASCII letters, digits and "-_.~", for a URL's query.
std::string percentEncode(std::string_view text);

} // namespace lumo
