/*
 * Frame scripts move the cover: it is parked on frame 1, centred as closing begins, and detached
 * once open.
 */
#include "frame/scene/Loading.h"

#include "frame/HomePopUp.h"

namespace lumo {

Loading::Loading(Stage& stage)
    : Clip(stage, "Loading")
{
    setFrameScript(1, [this] { park(*this, -parkingX); });
    setFrameScript(closingFrame, [this] { unpark(*this, {Stage::width / 2.0, Stage::height / 2.0}); });
    setFrameScript(openFrame, [this] { removeFromParent(); });
}

} // namespace lumo
