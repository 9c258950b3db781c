#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace lumo {

/// What the system says of itself; these texts choose the platform rules.
struct DeviceFacts {
    std::string manufacturer;
    std::string operatingSystem;
    /// In pixels.
    Size screen;

    bool isIOS() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    /// Every desktop system reports itself as "Windows".
    bool isDesktop() const { return operatingSystem.find("Windows") != std::string::npos; }
};

enum class IdleMode { normal, keepAwake };

/// The services of the operating system.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual void setIdleMode(IdleMode mode) = 0;
    /// Lets the game's sound mix with other apps' and obey the silent switch.
    virtual void useAmbientAudio() = 0;
    /// Hands an address to the system browser. Callers go through MyUtil::webOpen, which vets it.
    virtual void openUrl(const std::string& url) = 0;
    /// Ends the app once the event being handled returns; no exiting event follows.
    virtual void exit(int code) = 0;
};

} // namespace lumo
