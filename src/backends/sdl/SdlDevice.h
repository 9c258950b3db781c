#pragma once

#include "platform/core/Trace.h"
#include "platform/ports/Device.h"

#include <SDL.h>
#include <optional>

namespace lumo {

/// The desktop's services, under the name of the chosen device profile.
class SdlDevice final : public Device {
public:
    explicit SdlDevice(DeviceFacts facts)
        : facts_(std::move(facts))
    {
    }

    const DeviceFacts& facts() const override { return facts_; }

    void setIdleMode(IdleMode mode) override
    {
        if (mode == IdleMode::keepAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    /// A desktop always mixes its programs' sounds.
    void useAmbientAudio() override { }

    void openUrl(const std::string& url) override
    {
        if (SDL_OpenURL(url.c_str()) != 0)
            trace("cannot open " + url + ": " + SDL_GetError());
    }

    void exit(int code) override { exitCode_ = exitCode_.value_or(code); }
    /// Set once the app has asked to end.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    DeviceFacts facts_;
    std::optional<int> exitCode_;
};

} // namespace lumo
