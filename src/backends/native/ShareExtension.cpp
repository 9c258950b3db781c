/*
 * Answers share and device calls: a tweet leaves its text and optional picture as files, while
 * questions get fixed strings. Unknown functions and failed writes throw.
 */
#include "backends/native/ShareExtension.h"

#include <fstream>

namespace lumo {
namespace {

/// What a device answers whose owner has turned ad tracking off.
constexpr const char* noAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr const char* apiLevel = "33";

void writeFile(const std::filesystem::path& file, const auto& bytes)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings out errors that would be lost when the destructor closes the stream. A file
    // that could not be opened fails here too.
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::string ShareExtension::answer(std::string_view function, const ExtensionArguments& arguments)
{
    if (function == "tweet") {
        share(arguments);
    } else if (function == "adid_func") {
        const std::string& question = argument<std::string>(arguments, 0);
        // A question other than these two falls through to the plain "ok".
        if (question == "adid_get")
            return noAdvertisingId;
        if (question == "api_level")
            return apiLevel;
    } else if (function != "job") { // Jobs are taken and never run.
        failAsUnknown(function);
    }
    return "ok";
}

void ShareExtension::share(const ExtensionArguments& arguments) const
{
    const std::string& text = argument<std::string>(arguments, 0);
    const std::filesystem::path picture = folder_ / "share.png";
    std::filesystem::create_directories(folder_);
    // Without a picture the old file has to go, or the new text would lie beside the picture of an
    // earlier share. Removing a file that does not exist is no error.
    if (arguments.size() > 1)
        writeFile(picture, argument<std::vector<std::uint8_t>>(arguments, 1));
    else
        std::filesystem::remove(picture);
    writeFile(folder_ / "share.txt", text);
}

} // namespace lumo
