#pragma once

#include "platform/display/Path.h"

#include <string_view>

namespace lumo {

/// Reads SVG path data (M L H V C S Q A Z; arcs unrotated); throws std::invalid_argument on a mistake.
Path parsePathData(std::string_view data);

} // namespace lumo
