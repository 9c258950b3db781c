/*
 * Fits a device's screen around the stage, giving its size in stage points, and caps the height
 * for layout.
 */
#include "frame/Display.h"

#include "platform/Stage.h"

#include <cmath>

namespace lumo {

Size screenInPoints(const DeviceFacts& device)
{
    const auto [width, height] = device.screen;
    if (device.isDesktop())
        return {Stage::width, Stage::height};
    // Compares the aspect ratios without dividing. A relatively wider screen is fitted by height,
    // so only its width can exceed the stage.
    if (height * Stage::width < width * Stage::height)
        return {std::floor(width * Stage::height / height), Stage::height};
    return {Stage::width, std::floor(height * Stage::width / width)};
}

Size logicalDisplay(const DeviceFacts& device)
{
    const Size screen = screenInPoints(device);
    return {screen.width, std::min<double>(screen.height, tallestDisplay)};
}

} // namespace lumo
