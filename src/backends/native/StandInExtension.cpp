/*
 * Passes each call on in two steps: its text goes out through the signal, then the subclass
 * answers it. Helpers for subclasses read arguments by index and throw on a bad one.
 */
#include "backends/native/StandInExtension.h"

#include <sstream>

namespace lumo {
namespace {

struct ArgumentWriter {
    std::ostream& out;

    // Only the length is written, so a whole picture does not flood the text.
    void operator()(const std::vector<std::uint8_t>& bytes) const { out << '<' << bytes.size() << " bytes>"; }
    void operator()(const auto& value) const { out << std::boolalpha << value; }
};

std::string describe(std::string_view function, const ExtensionArguments& arguments)
{
    std::ostringstream text;
    text << function << '(';
    for (const char* separator = ""; const ExtensionArgument& argument : arguments) {
        // Gives the empty string the first time and a comma from then on.
        text << std::exchange(separator, ", ");
        std::visit(ArgumentWriter{text}, argument);
    }
    text << ')';
    return text.str();
}

} // namespace

std::string StandInExtension::call(std::string_view function, const ExtensionArguments& arguments)
{
    // Emitted first, so that a call whose answer throws is still reported.
    called.emit(describe(function, arguments));
    return answer(function, arguments);
}

double StandInExtension::number(const ExtensionArguments& arguments, std::size_t index)
{
    // A whole number may arrive as an int, so 20 and 20.0 both serve.
    if (index < arguments.size() && std::holds_alternative<int>(arguments[index]))
        return std::get<int>(arguments[index]);
    return argument<double>(arguments, index);
}

void StandInExtension::failAsUnknown(std::string_view function)
{
    throw std::runtime_error("no such function: " + std::string(function));
}

} // namespace lumo
