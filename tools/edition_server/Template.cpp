/*
 * Fills placeholders in one pass from left to right. Each round copies the text before a
 * placeholder, appends its value and cuts both off the input; what was appended is not read again.
 */
#include "edition_server/Template.h"

#include "platform/core/Unicode.h"

namespace lumo {
namespace {

std::string escaped(std::string_view text)
{
    constexpr std::string_view special = "&<>\"'";
    std::string result;
    // Each special character becomes its numeric reference: an ampersand, code 38, turns into
    // "&#38;".
    for (const char c : validUtf8(text))
        result
            += special.find(c) == std::string_view::npos ? std::string(1, c) : "&#" + std::to_string(c) + ";";
    return result;
}

std::string lookUp(const Fields& fields, std::string_view name)
{
    const auto found = fields.find(std::string(name));
    return found == fields.end() ? "" : found->second;
}

} // namespace

std::string fillTemplate(std::string_view text, const Fields& fields, const Fields& markup)
{
    constexpr std::string_view opening = "{{";
    constexpr std::string_view closing = "}}";
    std::string result;
    for (;;) {
        const std::size_t start = text.find(opening);
        const std::size_t end = text.find(closing, start);
        // Covers text with no opening as well as an opening without a closing: a start of npos
        // makes the second search fail too, and the remainder is copied as it is.
        if (end == std::string_view::npos)
            return result.append(text);
        const std::string_view name = text.substr(start + opening.size(), end - start - opening.size());
        result += text.substr(0, start);
        result += name.starts_with('>') ? lookUp(markup, name.substr(1)) : escaped(lookUp(fields, name));
        text.remove_prefix(end + closing.size());
    }
}

} // namespace lumo
