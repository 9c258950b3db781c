#pragma once

#include "platform/core/Value.h"

// All four throw std::invalid_argument for what is malformed, or nested deeper than any save.
namespace lumo {

/// Plain JSON on one line. Unset slots and reals that are not finite become null.
std::string toJsonText(const Value& value);
/// True and false become 1 and 0.
Value fromJsonText(std::string_view text);

/// MessagePack, which loses nothing: an unset slot is an empty binary, and a text may hold any bytes.
std::string toPacked(const Value& value);
Value fromPacked(std::string_view bytes);

} // namespace lumo
