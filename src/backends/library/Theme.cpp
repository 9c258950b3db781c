/*
 * Builds tables of named colours and text styles from an XML file, and resolves the text of
 * attributes against them. The constructor reads the entries in file order with the same colour()
 * and textStyle() that serve later callers, so an entry can build on those above it but not on
 * those below. Paints and styles both get their colours through colour(), which gives them the
 * same names, literals and opacities.
 */
#include "backends/library/Theme.h"

#include <charconv>

namespace lumo {
namespace {

// The end pointer must be reached, or "#12G456" would pass as 0x12.
std::optional<Colour> parseHex(std::string_view text)
{
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    const bool isHex
        = text.size() == 7 && text.front() == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end;
    return isHex ? std::optional(Colour::rgb(rgb)) : std::nullopt;
}

} // namespace

Theme::Theme(const XmlFile& file)
{
    // Without parameters, braces in a theme can hold only sums of plain numbers.
    const Parameters none;
    for (XmlElement& entry : XmlElement(file, file.root(), none).children()) {
        const std::string name = entry.required("name");
        // An entry with any other tag is taken for a colour. When a name comes twice, the later
        // entry replaces the earlier.
        if (entry.tag() == "style")
            styles_[name] = textStyle(entry);
        else if (const auto value = entry.read("value", [this](const auto& text) { return colour(text); }))
            colours_[name] = *value;
        else
            entry.fail("is neither a style nor a colour with a value");
        entry.rejectUnread();
    }
}

Colour Theme::colour(std::string_view text) const
{
    // Opacities multiply: if "ink" has an alpha of 0.5 already, "ink/0.5" has 0.25. All that
    // follows the first slash must be one number.
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        Colour faded = colour(text.substr(0, slash));
        faded.alpha *= parseNumber(text.substr(slash + 1));
        return faded;
    }
    if (const auto named = colours_.find(text); named != colours_.end())
        return named->second;
    if (const auto literal = parseHex(text))
        return *literal;
    throw std::invalid_argument("unknown colour " + inQuotes(text));
}

Paint Theme::paint(std::string_view text) const
{
    if (text == "none")
        return {};
    if (!text.ends_with(')'))
        return colour(text);

    // "linear(90, night, dusk 0.6, coral)" splits into five terms: the kind, the angle and three
    // stops. A radial gradient has no angle, so its stops begin one term sooner.
    const std::vector<std::string> terms = splitAtAny(text, "(,)");
    const bool isLinear = text.starts_with("linear(");
    const std::size_t firstStop = isLinear ? 2 : 1;
    // At least two stops are required, which also keeps the division for `evenly` from being by
    // zero.
    if ((!isLinear && !text.starts_with("radial(")) || terms.size() < firstStop + 2)
        throw std::invalid_argument("bad gradient " + inQuotes(text));

    Paint gradient;
    gradient.spread = isLinear ? Paint::Spread::linear : Paint::Spread::radial;
    gradient.angle = isLinear ? parseNumber(terms[1]) : 0;
    for (std::size_t i = firstStop; i < terms.size(); ++i) {
        const std::vector<std::string> stop = splitAtAny(terms[i], " ");
        // Three stops lie at 0, 0.5 and 1 unless they say otherwise; "dusk 0.6" moves the middle
        // one to 0.6.
        const double evenly
            = static_cast<double>(i - firstStop) / static_cast<double>(terms.size() - firstStop - 1);
        gradient.stops.push_back(
            {stop.size() > 1 ? parseNumber(stop[1]) : evenly, colour(stop.empty() ? "" : stop.front())});
    }
    return gradient;
}

TextStyle Theme::textStyle(XmlElement& element) const
{
    static const std::map<std::string, TextAlign> aligns{
        {"left", TextAlign::left}, {"centre", TextAlign::centre}, {"right", TextAlign::right}};
    static const std::map<std::string, TextFit> fits{
        {"overflow", TextFit::overflow}, {"wrap", TextFit::wrap}, {"one-line", TextFit::oneLine}};

    // Starts from a copy of the named style, or from the defaults, and an attribute that is absent
    // leaves its field as it was.
    TextStyle style = element.choice("style", styles_).value_or(TextStyle{});
    style.size = element.number("size").value_or(style.size);
    style.lineHeight = element.number("line-height").value_or(style.lineHeight);
    style.letterSpacing = element.number("spacing").value_or(style.letterSpacing);
    style.colour
        = element.read("fill", [this](const auto& text) { return colour(text); }).value_or(style.colour);
    style.bold = element.flag("bold").value_or(style.bold);
    style.align = element.choice("align", aligns).value_or(style.align);
    style.fit = element.choice("fit", fits).value_or(style.fit);
    return style;
}

} // namespace lumo
