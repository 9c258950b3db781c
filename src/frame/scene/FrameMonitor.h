#pragma once

#include "platform/Stage.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace lumo {

/// Shows a developer the frames of the last second and, as a measure of memory, the number of live nodes.
class FrameMonitor : public Clip {
public:
    explicit FrameMonitor(Stage& stage)
        : Clip(stage, "FrameMonitor")
    {
    }

private:
    void update()
    {
        const std::uint64_t frames = stage().tickCount() - std::exchange(lastTick_, stage().tickCount());
        textField("figures").setText(
            std::to_string(frames) + " fps, " + std::to_string(stage().liveNodes()) + " nodes");
    }

    std::uint64_t lastTick_ = stage().tickCount();
    Handle everySecond_ = stage().timers().every(1000, [this] { update(); });
};

} // namespace lumo
