#pragma once

#include "platform/core/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace lumo {

using ExtensionArgument = std::variant<bool, int, double, std::string, std::vector<std::uint8_t>>;

/// What the native side reports on its own accord.
struct StatusEvent {
    std::string level;
    std::string code;
};

/// A channel to native code.
class Extension {
public:
    virtual ~Extension() = default;

    /// Calls a named function and gives its text result; throws std::runtime_error when the call fails.
    virtual std::string call(std::string_view function, const std::vector<ExtensionArgument>& arguments) = 0;

    Signal<const StatusEvent&> status;
};

class ExtensionFactory {
public:
    virtual ~ExtensionFactory() = default;

    /// Null when this device has no such extension.
    virtual std::unique_ptr<Extension> create(std::string_view extensionId) = 0;
};

} // namespace lumo
