/*
 * Judges an address by its text alone, without parsing it fully or looking anything up; the scheme
 * may be in any case.
 */
#include "platform/core/Url.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace lumo {

bool isWebAddress(std::string_view url)
{
    constexpr std::string_view separator = "://";
    const std::size_t schemeEnd = url.find(separator);
    if (schemeEnd == std::string_view::npos)
        return false;

    std::string scheme(url.substr(0, schemeEnd));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = url.substr(schemeEnd + separator.size());
    const bool hasHost = !rest.empty() && rest.find_first_of("/\\?#:") != 0;
    const bool isPrintable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return (scheme == "http" || scheme == "https") && hasHost && isPrintable;
}

} // namespace lumo
