/*
 * Cuts arguments off the left of a line. rest_ is the unread remainder: word takes the next
 * argument and moves rest_ behind it, number and count convert what word gives, rest takes the
 * remainder whole, and end checks that just blanks are left. rest_ is a view, so the characters it
 * was built from must outlive the object.
 */
#include "drive/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace lumo {
namespace {

constexpr std::string_view blanks = " \t";
/// Beyond any place or wait that makes sense, and well within what the stage's arithmetic bears.
constexpr double largestNumber = 1e9;

[[noreturn]] void fail(std::string_view what, const std::string& fault)
{
    throw std::runtime_error(std::string(what) + " " + fault);
}

template <typename T>
bool parse(std::string_view text, T& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12x" fails. "inf" and "nan", which from_chars accepts
    // for a double, fail the comparison with the limit.
    return error == std::errc() && end == text.end() && std::abs(static_cast<double>(number)) <= largestNumber;
}

} // namespace

CommandLine::CommandLine(std::string_view line)
    : rest_(line)
{
    if (rest_.ends_with('\r'))
        rest_.remove_suffix(1);
}

std::string CommandLine::word(std::string_view what)
{
    const std::size_t start = rest_.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        fail(what, "is missing");
    const std::size_t end = std::min(rest_.find_first_of(blanks, start), rest_.size());
    // From "tap  a", start is 0 and end is 3; rest_ becomes "  a" with its blanks, while the word
    // is cut from the old view.
    return std::string(std::exchange(rest_, rest_.substr(end)).substr(start, end - start));
}

double CommandLine::number(std::string_view what)
{
    double number = 0;
    if (const std::string text = word(what); !parse(text, number))
        fail(what, "must be a number, not " + text);
    return number;
}

int CommandLine::count(std::string_view what)
{
    int count = 0;
    if (const std::string text = word(what); !parse(text, count) || count < 0)
        fail(what, "must be a whole number from 0 up, not " + text);
    return count;
}

std::string CommandLine::rest(std::string_view what)
{
    // One separator and at least one character must follow.
    if (rest_.size() < 2)
        fail(what, "is missing");
    return std::string(std::exchange(rest_, {}).substr(1));
}

void CommandLine::end() const
{
    if (const std::size_t start = rest_.find_first_not_of(blanks); start != std::string_view::npos)
        fail(rest_.substr(start), "is more than the command takes");
}

} // namespace lumo
