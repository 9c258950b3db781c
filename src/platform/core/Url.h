#pragma once

#include <string_view>

namespace lumo {

/// True for an http or https address that names a host and holds no space or control character.
/// Nothing else is ever requested or handed to the system browser.
bool isWebAddress(std::string_view url);

} // namespace lumo
