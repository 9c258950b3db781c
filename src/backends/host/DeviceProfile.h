#pragma once

#include "platform/ports/Device.h"

namespace lumo {

/// Whose platform rules apply.
enum class DeviceProfile { desktop, android, ios };

inline constexpr Size defaultPhoneScreen{1080, 1920};

/// What such a device says of itself. A desktop's screen is the stage, whatever the monitor.
DeviceFacts factsOf(DeviceProfile profile, Size phoneScreen = defaultPhoneScreen);

} // namespace lumo
