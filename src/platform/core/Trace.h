#pragma once

#include "platform/core/Signal.h"

#include <string_view>

namespace lumo {

/// Writes one line to the development trace, which goes nowhere unless somebody listens.
void trace(std::string_view line);

Handle listenToTrace(std::function<void(std::string_view)> listener);

} // namespace lumo
