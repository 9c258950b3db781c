#pragma once

#include "platform/ports/Device.h"

namespace lumo {

/// Backgrounds end here; a taller screen gets black bands.
inline constexpr int tallestDisplay = 1160;

/// The device's screen in whole stage points, once the stage is scaled to fit it. A desktop shows the stage
/// alone.
Size screenInPoints(const DeviceFacts& device);

/// The same, no taller than the tallest display.
Size logicalDisplay(const DeviceFacts& device);

} // namespace lumo
