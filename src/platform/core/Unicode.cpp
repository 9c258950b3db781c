/*
 * Converts between UTF-8 and UTF-16 one character at a time. Decoding checks every sequence, and
 * encoding back drops lone surrogates. The validating, measuring and cutting functions all go
 * through UTF-16, so they treat bad input alike. Percent encoding stands apart and works on raw
 * bytes.
 */
#include "platform/core/Unicode.h"

#include <array>

namespace lumo {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t firstAstral = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;

bool isSurrogate(char32_t code, char32_t block)
{
    return code >= block && code < block + 0x400;
}

bool isSurrogate(char32_t code)
{
    return isSurrogate(code, highSurrogates) || isSurrogate(code, lowSurrogates);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // Just the lead byte is consumed until the sequence proves good, so after a failure decoding
    // resumes at the very next byte. A text that ends in E2 82 yields two replacements.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following)
        return replacement;
    // The mask keeps the lead's payload: 0x1F with one following byte, 0x0F with two, 0x07 with
    // three.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Rejects characters written longer than needed: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, firstAstral};
    if (code < smallest.at(following) || code > 0x10FFFF || isSurrogate(code))
        return replacement;
    text.remove_prefix(following);
    return code;
}

void append(std::string& text, char32_t code)
{
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < firstAstral ? 2 : 3;
    constexpr std::array<char32_t, 4> leads{0, 0xC0, 0xE0, 0xF0};
    // For U+00E9 one byte follows: the lead is C0 | 3 = C3, and the loop adds 80 | 29 = A9.
    text += static_cast<char>(leads.at(following) | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

} // namespace

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code < firstAstral) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and gives D83D
            // DE00.
            units += static_cast<char16_t>(highSurrogates + ((code - firstAstral) >> 10));
            units += static_cast<char16_t>(lowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (!isSurrogate(unit))
            append(bytes, unit);
        else if (isSurrogate(unit, highSurrogates) && i + 1 < text.size()
            && isSurrogate(text[i + 1], lowSurrogates))
            append(bytes, firstAstral + ((unit - highSurrogates) << 10) + (text[++i] - lowSurrogates));
    }
    return bytes;
}

std::string validUtf8(std::string_view text)
{
    return toUtf8(toUtf16(text));
}

std::size_t length16(std::string_view text)
{
    return toUtf16(text).size();
}

std::string left16(std::string_view text, std::size_t count)
{
    // A cut inside a pair leaves its high half last, which `toUtf8` drops, so the result can be
    // one unit shorter than `count`.
    return toUtf8(toUtf16(text).substr(0, count));
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        // The masks keep the index within 0 to 15 even where char is signed and the byte negative.
        if (plain.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += {'%', hex[byte >> 4 & 0xF], hex[byte & 0xF]};
    }
    return encoded;
}

} // namespace lumo
