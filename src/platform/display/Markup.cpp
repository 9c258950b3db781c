/*
 * Converts between formatted text and styled runs. `parseMarkup` eats its input from the front:
 * each helper either takes a whole tag or entity or leaves the view untouched, and what is not
 * known becomes a literal byte. `escapeMarkup` reads the same `escapes` table the other way, so
 * its output parses back to the plain text.
 */
#include "platform/display/Markup.h"

#include <array>
#include <charconv>

namespace lumo {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 4> escapes{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"<br/>", '\r'}}};

bool take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::optional<Colour> takeFontTag(std::string_view& text)
{
    constexpr std::size_t digits = 6;
    // A copy is read so that a tag that fails halfway, such as one with the colour "12x456",
    // leaves `text` whole.
    std::string_view rest = text;
    if (!take(rest, "<font color=\"#") || rest.size() < digits)
        return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = rest.data() + digits;
    const bool isHex = std::from_chars(rest.data(), end, rgb, 16).ptr == end;
    rest.remove_prefix(digits);
    if (!isHex || !take(rest, "\">"))
        return std::nullopt;
    text = rest;
    return Colour::rgb(rgb);
}

char takeByte(std::string_view& text)
{
    for (const auto& [escape, byte] : escapes) {
        if (take(text, escape))
            return byte;
    }
    const char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup)
{
    std::vector<TextRun> runs;
    std::vector<Colour> openColours;
    // Counted, not flagged, so that closing an inner bold leaves the outer one on: two opened and
    // one closed give 1.
    int openBolds = 0;
    while (!markup.empty()) {
        if (take(markup, "<b>")) {
            ++openBolds;
        } else if (take(markup, "</b>")) {
            openBolds = std::max(0, openBolds - 1);
        } else if (take(markup, "</font>")) {
            if (!openColours.empty())
                openColours.pop_back();
        } else if (const auto opened = takeFontTag(markup)) {
            openColours.push_back(*opened);
        } else {
            const auto colour = openColours.empty() ? std::nullopt : std::optional(openColours.back());
            const bool bold = openBolds > 0;
            // Text joins the last run while the look is the same, so a bold opened and closed
            // around nothing splits no run.
            if (runs.empty() || runs.back().colour != colour || runs.back().bold != bold)
                runs.push_back({.text = "", .colour = colour, .bold = bold});
            runs.back().text += takeByte(markup);
        }
    }
    return runs;
}

std::string escapeMarkup(std::string_view plain)
{
    std::string markup;
    for (const char byte : plain) {
        // Bytes of multi-byte UTF-8 characters match no escape and pass through unchanged.
        const auto* escape = std::ranges::find(escapes, byte, [](const auto& pair) { return pair.second; });
        markup += escape == escapes.end() ? std::string_view(&byte, 1) : escape->first;
    }
    return markup;
}

} // namespace lumo
