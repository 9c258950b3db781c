/*
 * Gathers helpers for text, random numbers, node positions and web links. The text parsers and
 * xReplace rest on one split, which gives at least one piece even for empty text. _review and
 * _line build addresses on the edition's API host and pass them to webOpen, where a standard
 * exception ends as a trace.
 */
#include "frame/util/MyUtil.h"

#include "frame/AppState.h"
#include "platform/Edition.h"
#include "platform/Platform.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/core/Unicode.h"
#include "platform/core/Url.h"
#include "platform/ports/Device.h"

#include <cmath>

namespace lumo::MyUtil {
namespace {

Row split(std::string_view text, std::string_view separator)
{
    Row pieces;
    // An empty separator ends the loop at once, leaving the text whole. With ",", the text "a,,b"
    // gives "a", "" and "b".
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

Row piecesBeforeFirstEmpty(std::string_view text, std::string_view separator)
{
    Row pieces = split(trim(text), separator);
    // With no empty piece, find gives end() and nothing is erased; blank text leaves no pieces at
    // all.
    pieces.erase(std::ranges::find(pieces, ""), pieces.end());
    return pieces;
}

template <typename T>
std::vector<T> startingAt(int start, std::vector<T> elements)
{
    // An empty list is not padded, so callers get an empty vector instead of blank slots.
    if (!elements.empty())
        elements.insert(elements.begin(), static_cast<std::size_t>(start), T{});
    return elements;
}

} // namespace

std::vector<Row> textFieldToArrayArray(
    std::string_view text, std::string_view separator, int rowStart, int cellStart)
{
    std::vector<Row> rows;
    // By default "a,b\rc" split at "," puts "a" at [1][1], "b" at [1][2] and "c" at [2][1].
    // Trimming each line also drops the line feed of a "\r\n" pair.
    for (const std::string& line : piecesBeforeFirstEmpty(text, "\r"))
        rows.push_back(startingAt(cellStart, piecesBeforeFirstEmpty(line, separator)));
    return startingAt(rowStart, std::move(rows));
}

Row textFieldToArray(std::string_view text, std::string_view separator, int start)
{
    return start == 0 ? split(trim(text), separator)
                      : startingAt(start, piecesBeforeFirstEmpty(text, separator));
}

std::string trim(std::string_view text)
{
    constexpr std::string_view blanks = " \n\r";
    // For all-blank text the search gives npos, which min cuts to the size; below, npos + 1 wraps
    // to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string xReplace(std::string_view source, std::string_view search, std::string_view replacement)
{
    const Row pieces = split(source, search);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        result.append(replacement).append(pieces[i]);
    return result;
}

std::string Han2Zen(std::string_view text)
{
    std::u16string units = toUtf16(text);
    for (char16_t& unit : units) {
        // Either kind of digit is a single UTF-16 unit, so a fixed offset converts it in place.
        if (unit >= u'0' && unit <= u'9')
            unit += u'０' - u'0';
    }
    return toUtf8(units);
}

std::string twoDigits(long long number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

int xGetRandom(Random& random, int min, int max)
{
    // The bounds hold while next() stays in [0, 1): for 1 to 6, 0.99 gives floor(5.94) + 1 = 6.
    return static_cast<int>(std::floor(random.next() * (max - min + 1))) + min;
}

Point getGlobalPoint(const Node& node)
{
    return node.toStage({});
}

Point localToStage(const Node& node)
{
    const Point outer = node.parent() ? localToStage(*node.parent()) : Point{};
    return {outer.x + node.x(), outer.y + node.y()};
}

std::string httpUrl(std::string_view host, std::string_view path)
{
    return std::string("http://").append(host).append(path);
}

std::string storeLink(const Platform& platform)
{
    return httpUrl(platform.edition.apiHost, std::string("/rk-") + appPrefix);
}

void webOpen(const Platform& platform, const std::string& url)
{
    try {
        if (!isWebAddress(url))
            throw std::invalid_argument("not a web address");
        platform.device.openUrl(url);
    } catch (const std::exception& error) {
        trace("cannot open " + url + ": " + error.what());
    }
}

void _review(const Platform& platform)
{
    webOpen(platform, httpUrl(platform.edition.apiHost, "/api_v1/review.php?app_id=" + std::to_string(appID)));
}

void _line(const Platform& platform, std::string_view text)
{
    const std::string message
        = platform.edition.appName + "\n" + std::string(text) + "\nアプリ→" + storeLink(platform);
    webOpen(
        platform, httpUrl(platform.edition.apiHost, "/api_v1/line_ver2.php?in_msg=" + percentEncode(message)));
}

} // namespace lumo::MyUtil
