#pragma once

#include "platform/core/Signal.h"
#include "platform/ports/Device.h"

#include <optional>

namespace lumo {

/// A device that only notes what it is asked to do.
class RecordingDevice final : public Device {
public:
    explicit RecordingDevice(DeviceFacts facts)
        : facts_(std::move(facts))
    {
    }

    const DeviceFacts& facts() const override { return facts_; }
    void setIdleMode(IdleMode mode) override { idleMode = mode; }
    void useAmbientAudio() override { usesAmbientAudio = true; }
    void openUrl(const std::string& url) override { opened.emit(url); }
    void exit(int code) override
    {
        if (exitCode)
            return;
        exitCode = code;
        exited.emit(code);
    }

    IdleMode idleMode = IdleMode::normal;
    bool usesAmbientAudio = false;
    /// Set once the app has asked to end.
    std::optional<int> exitCode;

    Signal<const std::string&> opened;
    Signal<int> exited;

private:
    DeviceFacts facts_;
};

} // namespace lumo
