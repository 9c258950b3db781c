#pragma once

#include <string>
#include <string_view>

namespace lumo {

/// One line of the driver's input, taken apart from the left. Whatever is missing, malformed or left over
/// throws std::runtime_error; `what` names the argument in that message.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    std::string word(std::string_view what);
    double number(std::string_view what);
    /// A whole number from 0 up.
    int count(std::string_view what);
    /// All that follows the one space after the last argument, with any further spaces.
    std::string rest(std::string_view what);
    void end() const;

private:
    std::string_view rest_;
};

} // namespace lumo
