#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

class Node;
class Random;
struct Platform;

} // namespace lumo

namespace lumo::MyUtil {

using Row = std::vector<std::string>;

/// Splits a text into rows at carriage returns, up to the first empty line, and each row into cells at the
/// separator, up to the first empty cell. The slots before the two start positions are left empty.
std::vector<Row> textFieldToArrayArray(
    std::string_view text, std::string_view separator, int rowStart = 1, int cellStart = 1);
/// Splits a text at the separator. From start 0 every piece is kept; from any other, those before the first
/// empty one, and the slots before the start are left empty.
Row textFieldToArray(std::string_view text, std::string_view separator, int start = 1);

/// Removes spaces and line breaks, and no other white space, from both ends.
std::string trim(std::string_view text);
/// Replaces every occurrence, from left to right; inserted text is not searched again.
std::string xReplace(std::string_view source, std::string_view search, std::string_view replacement);
/// Turns ASCII digits into full-width (zenkaku) ones.
std::string Han2Zen(std::string_view text);
/// A number that is not negative, with a leading zero when it has one digit.
std::string twoDigits(long long number);

/// A whole number from `min` to `max`, both included.
int xGetRandom(Random& random, int min, int max);

/// The stage position of a node's origin, through every transform.
Point getGlobalPoint(const Node& node);
/// A node's position plus those of its ancestors, ignoring scale and rotation.
Point localToStage(const Node& node);

/// The plain-HTTP address of a path, with its query, on a host.
std::string httpUrl(std::string_view host, std::string_view path);
/// The link to the app's page in the stores.
std::string storeLink(const Platform& platform);
/// Opens a web address in the system browser; anything else, and any failure, is only traced.
void webOpen(const Platform& platform, const std::string& url);
/// Opens the store's review page.
void _review(const Platform& platform);
/// Opens the page that shares a text with a chat app.
void _line(const Platform& platform, std::string_view text);

} // namespace lumo::MyUtil
