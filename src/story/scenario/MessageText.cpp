/*
 * Writes picture tags, takes them out of a text again, and shortens texts for display.
 */
#include "story/scenario/MessageText.h"

#include "platform/core/Unicode.h"

namespace lumo {
namespace {

constexpr std::string_view photoOpening = "<Photo";
constexpr std::string_view stampOpening = "<Stamp";

// Removes the first well-formed tag and returns its number: "<Photo3>" gives 3 and "<Photo>" gives
// 1. A malformed one stays in the text and the search goes on behind it.
std::optional<int> takeTag(std::string& text, std::string_view opening)
{
    for (std::size_t at = 0; (at = text.find(opening, at)) != std::string::npos; ++at) {
        const std::size_t after = at + opening.size();
        // At the very end of the text this reads the terminating null, which is neither a digit
        // nor ">".
        const bool hasDigit = text[after] >= '0' && text[after] <= '9';
        const std::size_t closing = hasDigit ? after + 1 : after;
        if (text[closing] == '>') {
            const int number = hasDigit ? text[after] - '0' : 1;
            text.erase(at, closing + 1 - at);
            return number;
        }
    }
    return std::nullopt;
}

} // namespace

std::string photoTag(int number)
{
    return std::string(photoOpening) + std::to_string(number) + ">";
}

std::string stampTag(int number)
{
    return std::string(stampOpening) + std::to_string(number) + ">";
}

// takeTag edits the member text, so text must stay declared before photo and stamp.
MessageText::MessageText(std::string tagged)
    : text(std::move(tagged))
    , photo(takeTag(text, photoOpening))
    , stamp(takeTag(text, stampOpening))
{
}

std::string abridged(const std::string& text, std::size_t longest)
{
    // The dots come on top: 12 units with a limit of 10 become 10 and "...".
    return length16(text) > longest ? left16(text, longest) + "..." : text;
}

} // namespace lumo
