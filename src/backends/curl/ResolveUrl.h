#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

/// The address that a reference in the page at `base` leads to; nothing unless it is a web address.
std::optional<std::string> resolveUrl(const std::string& base, std::string_view reference);

} // namespace lumo
