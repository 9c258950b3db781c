#pragma once

#include "backends/host/DeviceProfile.h"
#include "platform/Edition.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace lumo {

/// The driver takes the game's options, a seed and a time to start at, and whether it presents every frame.
enum class Program { game, driver };

/// What the command line asks for.
struct Options {
    DeviceProfile device = DeviceProfile::desktop;
    Size screen = defaultPhoneScreen;
    std::filesystem::path dataDir;
    /// Searched before the shipped assets.
    std::vector<std::filesystem::path> assets;
    Edition edition;
    bool trace = false;

    std::optional<std::uint64_t> seed;
    /// On the virtual clock, whose local time has no offset.
    std::optional<double> startMs;
    /// The driver paints every frame as a window does, without waiting for pictures, and counts the frames
    /// that show less than their scene.
    bool present = false;
};

const char* nameOf(Program program);

/// Gives nothing when the arguments ask for help, which it prints. Throws std::runtime_error for bad ones.
std::optional<Options> parseOptions(Program program, std::vector<std::string> arguments);

} // namespace lumo
