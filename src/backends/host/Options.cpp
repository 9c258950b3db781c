/*
 * Turns the command line into Options, or throws for what it cannot accept. Each valued option is
 * registered with a callback that parses its text straight into the result, so CLI11 does the
 * matching and the small parsers here check the values. Once parsing is done, the save directory
 * is settled from the option or the environment, and refused if something other than a directory
 * stands there.
 */
#include "backends/host/Options.h"

#include "backends/host/EditionFile.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <ctime>

namespace lumo {
namespace {

namespace fs = std::filesystem;

constexpr int minScreenSide = 160;
constexpr int maxScreenSide = 8192;

const std::map<std::string, DeviceProfile> profiles{
    {"desktop", DeviceProfile::desktop}, {"android", DeviceProfile::android}, {"ios", DeviceProfile::ios}};

// The number must fill the whole text: "12px", "" and a value too large for T all give nothing.
template <typename T>
std::optional<T> wholeNumber(std::string_view text)
{
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Size parseScreen(const std::string& text)
{
    const std::size_t cross = text.find('x');
    // Without an "x" this reads the whole text and the height is 0. A side that does not parse
    // also becomes 0, which is below the minimum, so the one range check below covers bad form and
    // bad size alike.
    const int width = wholeNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : wholeNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < minScreenSide || std::max(width, height) > maxScreenSide) {
        throw std::runtime_error("--screen: " + text + " is not WxH with sides of "
            + std::to_string(minScreenSide) + " to " + std::to_string(maxScreenSide) + " pixels");
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::uint64_t parseSeed(const std::string& text)
{
    // from_chars takes no minus sign for an unsigned type, so "-1" is refused and does not wrap
    // round.
    if (const auto seed = wholeNumber<std::uint64_t>(text))
        return *seed;
    throw std::runtime_error("--seed: " + text + " is not a whole number from 0 up");
}

double parseTime(const std::string& text)
{
    constexpr const char* format = "%Y-%m-%dT%H:%M:%S";
    std::tm parts{};
    // The result is not tested here: a text that strptime reads only in part fails the comparison
    // below.
    strptime(text.c_str(), format, &parts);
    // Reads the parts as UTC, in keeping with the virtual clock, and corrects them in place: 30
    // February 2026 becomes 2 March. The comparison depends on that correction.
    const std::time_t seconds = timegm(&parts);
    // Written out again, a day that does not exist comes back as another.
    std::array<char, 32> again{};
    std::strftime(again.data(), again.size(), format, &parts);
    // The comparison also refuses missing zeros, as in "2026-7-1T09:00:00", and anything after the
    // seconds. Times before 1970 are negative and refused as well.
    if (text != again.data() || seconds < 0)
        throw std::runtime_error("--now: " + text + " is not a time of the form YYYY-MM-DDTHH:MM:SS");
    return static_cast<double>(seconds) * 1000;
}

void setHosts(Edition& edition, const std::string& host)
{
    if (!isHost(host))
        throw std::runtime_error("--api-host: " + host + " is not HOST or HOST:PORT");
    edition.apiHost = edition.pushHost = edition.publisherHost = host;
}

fs::path userDataDir()
{
    // A relative path in this variable is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "lumo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/lumo";
    throw std::runtime_error("there is no home directory to save in; give one with --data-dir");
}

} // namespace

const char* nameOf(Program program)
{
    return program == Program::game ? "lumo" : "lumo-drive";
}

std::optional<Options> parseOptions(Program program, std::vector<std::string> arguments)
{
    Options options;
    CLI::App app(program == Program::game
            ? "Lumo: one summer, six people, and the word that must not be said too soon."
            : "Plays Lumo without a window: reads one command a line and answers each with a line of JSON.",
        nameOf(program));
    const auto add = [&app](const char* name, const char* form, const char* help,
                         const std::function<void(const std::string&)>& take) {
        // An option given more than once takes its last value instead of being an error.
        return app.add_option_function(name, take, help)->type_name(form)->take_last();
    };

    // They take effect in this order, so a host given here overrides the edition's.
    add("--device", "NAME", "Whose platform rules apply; desktop by default", [&](auto& name) {
        // The membership check runs before this callback, so `at` finds the name.
        options.device = profiles.at(name);
    })->check(CLI::IsMember(profiles));
    add("--screen", "WxH", "A phone's screen in pixels; 1080x1920 by default",
        [&](auto& text) { options.screen = parseScreen(text); });
    add("--data-dir", "DIR", "Where the save is kept; by default in the user's data directory",
        [&](auto& path) { options.dataDir = path; });
    add("--assets", "DIR", "Searched before the shipped assets, file by file",
        [&](auto& path) { options.assets = {path}; });
    // This replaces the whole edition, hosts included, so it would undo an --api-host that took
    // effect before it.
    add("--edition", "FILE", "JSON settings: hosts, app name, ad account code, click host, app descriptor",
        [&](auto& path) { options.edition = readEdition(path); });
    add("--api-host", "HOST[:PORT]", "Sets the API, push and publisher hosts at once",
        [&](auto& host) { setHosts(options.edition, host); });
    app.add_flag("--trace", options.trace, "Writes the development trace to standard error");
    // These are registered for the driver alone, so the game rejects them as unknown.
    if (program == Program::driver) {
        add("--seed", "N", "Seeds the game's chance", [&](auto& text) { options.seed = parseSeed(text); });
        add("--now", "YYYY-MM-DDTHH:MM:SS", "The local time at which the clock starts",
            [&](auto& text) { options.startMs = parseTime(text); });
        app.add_flag("--present", options.present,
            "Paints every frame as the window does, without waiting for pictures, and counts those that lack "
            "any");
    }

    // Only a call for help is handled here. Other parse errors, and what the callbacks throw, go
    // on to the caller.
    try {
        std::ranges::reverse(arguments); // CLI11 takes them from the back.
        app.parse(arguments);
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    }
    // Looked up only when no directory was given, so a machine without a home directory can still
    // run with --data-dir.
    if (options.dataDir.empty())
        options.dataDir = userDataDir();
    // A directory that does not exist yet is accepted.
    if (std::error_code unknown; fs::exists(options.dataDir, unknown) && !fs::is_directory(options.dataDir))
        throw std::runtime_error("--data-dir: " + options.dataDir.string() + " is not a directory");
    return options;
}

} // namespace lumo
