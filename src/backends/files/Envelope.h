#pragma once

#include "platform/ports/Storage.h"

// The layout of a stored value: "LUMO", the content's length, its CRC-32, and the content.
namespace lumo {

std::string bigEndian(std::uint32_t number);

/// A file's bytes for packed content.
std::string seal(std::string_view content);

/// The value in a file's bytes, unless they were cut short or changed.
StoredValue unseal(std::string_view bytes);

} // namespace lumo
