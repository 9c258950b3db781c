#pragma once

#include <string>
#include <string_view>

namespace lumo {

class Harness;

/// Carries out one line of the driver's language (docs/driving.md) and gives its answer, one line of JSON.
/// A command that fails is answered too; nothing is thrown.
std::string drive(Harness& game, std::string_view line);

} // namespace lumo
