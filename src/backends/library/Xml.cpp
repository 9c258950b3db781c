/*
 * Reads elements and attributes of an XML file, fills parameters into their values and reports
 * mistakes with file and line. An attribute's value goes through filledIn(), which hands what
 * stands in braces to evaluate(), and its name is noted in `read_`. Once a caller has read all it
 * knows of, rejectUnread() compares the element's attributes with those notes. The free functions
 * at the end parse numbers, split lists and shorten text for complaints.
 */
#include "backends/library/Xml.h"

#include "backends/library/AssetIndex.h"
#include "platform/ports/Library.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumo {
namespace {

constexpr std::string_view argumentPrefix = "with-";
constexpr std::string_view operators = "+-*/";
/// The most bytes of a file's text that a complaint quotes.
constexpr std::size_t longestExcerpt = 40;

// Twelve digits hide the rounding of binary fractions: 0.1+0.2 is written "0.3", not
// "0.30000000000000004".
std::string formatNumber(double number)
{
    std::array<char, 32> digits{};
    return {
        digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 12).ptr};
}

// `operation` must be one of `operators`; what is none of the first three divides. Dividing by
// zero gives an infinity, which parseNumber() refuses if the result is read as a number.
double calculate(double left, char operation, double right)
{
    return operation == '+' ? left + right
        : operation == '-'  ? left - right
        : operation == '*'  ? left * right
                            : left / right;
}

} // namespace

XmlFile::XmlFile(std::filesystem::path file)
    : file_(std::move(file))
{
    // The space between two spans of a text is part of the text.
    const pugi::xml_parse_result result
        = document_.load_file(file_.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        fail(result.offset, result.description());
}

void XmlFile::fail(std::ptrdiff_t offset, const std::string& complaint) const
{
    const std::string before = readAsset(file_).substr(0, static_cast<std::size_t>(offset));
    throw AssetError(
        file_.string() + ":" + std::to_string(std::ranges::count(before, '\n') + 1) + ": " + complaint);
}

// The child gets the same parameters and the same `filled_` counter, so the limit on filled-in
// text holds for them together. Counting the depth here bounds every recursion that goes down
// through children().
XmlElement XmlElement::at(pugi::xml_node child) const
{
    if (depth_ >= deepestNesting)
        fail("holds what is nested more than " + std::to_string(deepestNesting) + " deep");
    return {file_, child, parameters_, depth_ + 1, filled_};
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> elements;
    for (const pugi::xml_node child : node_) {
        if (child.type() == pugi::node_element)
            elements.push_back(at(child));
    }
    return elements;
}

// A missing attribute gives nothing, while one that is present but empty gives an empty string.
std::optional<std::string> XmlElement::text(const char* name)
{
    const pugi::xml_attribute attribute = node_.attribute(name);
    if (!attribute)
        return std::nullopt;
    read_.emplace(name);
    return filledIn(attribute.value(), name);
}

std::string XmlElement::required(const char* name)
{
    if (auto value = text(name))
        return *value;
    fail(std::string("needs the attribute ") + name);
}

std::optional<double> XmlElement::number(const char* name)
{
    return read(name, parseNumber);
}

std::optional<bool> XmlElement::flag(const char* name)
{
    static const std::map<std::string, bool> words{{"true", true}, {"false", false}};
    return choice(name, words);
}

// The values are filled in with this element's own parameters before they are handed on: where w
// is 8, with-size="{w*2}" passes on "16" as `size`. Names are marked as read, so rejectUnread()
// accepts whatever has the prefix.
Parameters XmlElement::arguments()
{
    Parameters arguments;
    for (const pugi::xml_attribute attribute : node_.attributes()) {
        if (const std::string_view name = attribute.name(); name.starts_with(argumentPrefix)) {
            read_.emplace(name);
            arguments.emplace(name.substr(argumentPrefix.size()), filledIn(attribute.value(), name));
        }
    }
    return arguments;
}

// With n as 4, "Level {n+1}" becomes "Level 5". What is filled in goes straight to `result` and is
// not searched again, so a brace inside a parameter's value stays as it is.
std::string XmlElement::filledIn(std::string_view text, std::string_view place) const
{
    const std::string where = excerpt(place);
    const std::string_view whole = text;
    // Worked out only for a complaint, which counts letters and not bytes.
    const auto at = [&](std::size_t open) {
        // `text` only ever loses its front, so it still points into `whole` and the distance
        // between them is what has been dealt with.
        const std::size_t offset = static_cast<std::size_t>(text.data() - whole.data()) + open;
        const auto letters = std::ranges::count_if(
            whole.substr(0, offset), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        return where + ", at character " + std::to_string(letters + 1) + ": ";
    };
    const auto checkLength = [&](const std::string& result) {
        if (result.size() > longestFilledIn)
            fail(where + ": fills in to more than " + std::to_string(longestFilledIn) + " characters");
    };
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            fail(at(open) + "a { is never closed");
        // evaluate() knows neither file nor place, so its exception is caught here and reported
        // with both.
        try {
            result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1)));
        } catch (const std::invalid_argument& error) {
            fail(at(open) + error.what() + ", nor a parameter");
        }
        text.remove_prefix(close + 1);
        // Parameters that hold others can double at each clip that hands them on.
        checkLength(result);
    }
    result.append(text);
    checkLength(result);
    // `filled_` is null where no total is kept; otherwise it goes on growing across the elements
    // that share it.
    if (filled_ && (*filled_ += result.size()) > mostFilledIn)
        fail(where + ": fills the clip in past " + std::to_string(mostFilledIn) + " characters");
    return result;
}

// Works strictly from left to right, with no precedence: "2+3*4" is 20.
std::string XmlElement::evaluate(std::string_view expression) const
{
    // The whole expression is tried as a name first. That lets a parameter hold text that is no
    // number, and lets a name with a minus in it be used on its own, though within a sum it would
    // be split there.
    if (const auto parameter = parameters_.find(expression); parameter != parameters_.end())
        return parameter->second;
    double result = 0;
    // Starting with 0 and a plus lets the first term be treated like the rest. A term has at least
    // one character, so each round shortens the expression, and "4*-2" gives -8.
    for (char operation = '+'; !expression.empty();) {
        // The search starts past the first letter, which may be a minus sign.
        const std::string_view term = expression.substr(0, expression.find_first_of(operators, 1));
        const auto parameter = parameters_.find(term);
        result = calculate(
            result, operation, parseNumber(parameter == parameters_.end() ? term : parameter->second));
        operation = term.size() < expression.size() ? expression[term.size()] : '+';
        expression.remove_prefix(std::min(term.size() + 1, expression.size()));
    }
    return formatNumber(result);
}

// Must be called last, and on the very object that did the reading, as another one for the same
// node has its own `read_`.
void XmlElement::rejectUnread() const
{
    std::set<std::string_view> seen;
    for (const pugi::xml_attribute attribute : node_.attributes()) {
        if (!read_.contains(attribute.name()))
            fail("unknown attribute " + excerpt(attribute.name()));
        // A lookup by name finds only the first of two equal attributes, so the second would
        // otherwise be ignored in silence.
        if (!seen.insert(attribute.name()).second)
            fail("repeats the attribute " + excerpt(attribute.name()));
    }
}

void XmlElement::fail(const std::string& complaint) const
{
    file_.fail(node_.offset_debug(), "<" + excerpt(tag()) + "> " + complaint);
}

std::string excerpt(std::string_view text)
{
    // If a letter of three bytes starts at byte 39, the cut at 40 moves back to 39 and leaves the
    // letter out whole.
    std::size_t end = std::min(text.size(), longestExcerpt);
    // Not in the middle of a letter of UTF-8.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    std::string shown(text.substr(0, end));
    // A line break in it would break the complaint's line.
    std::ranges::replace_if(
        shown, [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return end < text.size() ? shown + "…" : shown;
}

std::string inQuotes(std::string_view text)
{
    const std::string shown = "\"" + excerpt(text) + "\"";
    // The full size is added only when the quote was cut short.
    return text.size() > longestExcerpt ? shown + " (" + std::to_string(text.size()) + " bytes)" : shown;
}

// The whole text must be the number, so "5px" and " 5" are refused. The check for finite values is
// needed because from_chars accepts "inf" and "nan".
double parseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        throw std::invalid_argument(inQuotes(text) + " is not a number");
    return number;
}

// Separators in a row count as one, and no piece is empty: "a,,b" split at a comma gives "a" and
// "b".
std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    // For the last piece no separator is found, and the huge count that results makes substr take
    // all that is left.
    for (std::size_t from = 0; (from = text.find_first_not_of(separators, from)) != std::string_view::npos;)
        from += pieces.emplace_back(text.substr(from, text.find_first_of(separators, from) - from)).size();
    return pieces;
}

} // namespace lumo
