#pragma once

#include "platform/ports/Extension.h"

#include <stdexcept>

namespace lumo {

using ExtensionArguments = std::vector<ExtensionArgument>;

/// Plays the native side of an extension on a machine that has none.
class StandInExtension : public Extension {
public:
    std::string call(std::string_view function, const ExtensionArguments& arguments) final;

    /// Every call as text, such as `startRectan(20, 200, 600)`, before it is answered.
    Signal<const std::string&> called;

protected:
    virtual std::string answer(std::string_view function, const ExtensionArguments& arguments) = 0;

    /// These throw std::runtime_error when the argument is missing or of another kind.
    template <typename T>
    static const T& argument(const ExtensionArguments& arguments, std::size_t index)
    {
        if (const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr)
            return *value;
        throw std::runtime_error("argument " + std::to_string(index + 1) + " is missing or of the wrong type");
    }
    static double number(const ExtensionArguments& arguments, std::size_t index);
    [[noreturn]] static void failAsUnknown(std::string_view function);
};

} // namespace lumo
