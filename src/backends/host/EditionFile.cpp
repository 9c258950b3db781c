/*
 * Reads an edition from a JSON object by looking up each of its names in one table of settings,
 * which also holds the check and the wording for a bad value. The first unknown name or unfit
 * value throws, and readEdition puts the file's path before the cause.
 */
#include "backends/host/EditionFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace lumo {
namespace {

bool isAnyText(std::string_view)
{
    return true;
}

bool isDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isPort(std::string_view text)
{
    std::uint16_t port = 0;
    // The digit test is needed because from_chars stops quietly at the first other character:
    // "80a" would pass as 80. 65536 overflows the 16 bits and fails.
    return isDecimal(text) && std::from_chars(text.begin(), text.end(), port).ec == std::errc() && port > 0;
}

// Ties a JSON name to the member it fills; `form` completes the error "must be ...".
struct Setting {
    std::string_view name;
    std::string Edition::*member;
    bool (*isValid)(std::string_view);
    const char* form;
};

constexpr const char* hostForm = "HOST or HOST:PORT";
constexpr std::array<Setting, 7> settings{{
    {"appName", &Edition::appName, isAnyText, "a text"},
    {"apiHost", &Edition::apiHost, isHost, hostForm},
    {"pushHost", &Edition::pushHost, isHost, hostForm},
    {"publisherHost", &Edition::publisherHost, isHost, hostForm},
    {"adAccountCode", &Edition::adAccountCode, isDecimal, "a text of digits"},
    {"clickHost", &Edition::clickHost, isAnyText, "a text"},
    {"appDescriptor", &Edition::appDescriptor, isAnyText, "a text"},
}};

Edition fromJson(const nlohmann::json& json)
{
    if (!json.is_object())
        throw std::runtime_error("not a JSON object");
    Edition edition;
    for (const auto& [name, value] : json.items()) {
        const auto setting = std::ranges::find(settings, name, &Setting::name);
        if (setting == settings.end())
            throw std::runtime_error("unknown setting \"" + name + "\"");
        // The type is tested first, since get would throw its own error for a number.
        if (!value.is_string() || !setting->isValid(value.get<std::string>()))
            throw std::runtime_error("\"" + name + "\" must be " + setting->form);
        edition.*setting->member = value.get<std::string>();
    }
    return edition;
}

} // namespace

Edition readEdition(const std::filesystem::path& file)
try {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot be read");
    return fromJson(nlohmann::json::parse(stream));
} catch (const std::exception& error) {
    // The function's try block also covers JSON syntax errors, so they name the file too.
    throw std::runtime_error("edition file " + file.string() + ": " + error.what());
}

bool isHost(std::string_view text)
{
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        // "name:80" is cut to "name" for the letter check; ":80" fails for want of a name.
        if (colon == 0 || !isPort(text.substr(colon + 1)))
            return false;
        text = text.substr(0, colon);
    }
    // isalnum is undefined for negative values, hence the unsigned char.
    return std::ranges::all_of(
        text, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

} // namespace lumo
