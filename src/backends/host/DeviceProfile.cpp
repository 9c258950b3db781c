/*
 * Maps a device profile to its name, system and screen; the given phone size is used only for
 * Android and iOS.
 */
#include "backends/host/DeviceProfile.h"

#include "platform/Stage.h"

namespace lumo {

DeviceFacts factsOf(DeviceProfile profile, Size phoneScreen)
{
    switch (profile) {
    case DeviceProfile::android:
        return {"Lumo Android", "Android", phoneScreen};
    case DeviceProfile::ios:
        return {"Lumo iOS", "iOS", phoneScreen};
    case DeviceProfile::desktop:
        break;
    }
    return {"Lumo Desktop", "Windows", {Stage::width, Stage::height}};
}

} // namespace lumo
