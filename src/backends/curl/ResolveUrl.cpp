/*
 * Joins a reference from a page to the page's address with libcurl's URL parser, after trimming it
 * and escaping the bytes that the parser may not take. Any step that fails gives no address.
 */
#include "backends/curl/ResolveUrl.h"

#include "platform/core/Unicode.h"
#include "platform/core/Url.h"

#include <curl/curl.h>
#include <memory>

namespace lumo {
namespace {

/// Pages write spaces and Korean in their addresses as they are.
std::string escaped(std::string_view reference)
{
    constexpr std::string_view blanks = " \t\r\n";
    reference.remove_prefix(std::min(reference.find_first_not_of(blanks), reference.size()));
    std::string text;
    // A percent sign is kept, so "%20" is not escaped twice. For a reference of blanks only, the
    // end is npos + 1, which is 0, and the loop has nothing to do.
    for (const char& c : reference.substr(0, reference.find_last_not_of(blanks) + 1))
        text += c > ' ' && c <= '~' ? std::string(1, c) : percentEncode({&c, 1});
    return text;
}

} // namespace

std::optional<std::string> resolveUrl(const std::string& base, std::string_view reference)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* joined = nullptr;
    // The order matters: the second set resolves the reference against the base already in the
    // handle.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0)
        || curl_url_set(url.get(), CURLUPART_URL, escaped(reference).c_str(), 0)
        || curl_url_get(url.get(), CURLUPART_URL, &joined, 0))
        return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> owner(joined, curl_free);
    return isWebAddress(joined) ? std::optional<std::string>(joined) : std::nullopt;
}

} // namespace lumo
