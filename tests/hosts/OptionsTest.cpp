/*
 * Parses command lines into Options and checks the resulting device facts, start time, hosts and
 * data directory. Good input goes through parse, which supplies a data directory. Bad input must
 * throw a runtime_error whose message names the option, or the edition file and its fault.
 */
#include "backends/host/Options.h"

#include "backends/headless/TemporaryDirectory.h"
#include "backends/headless/VirtualClock.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts a data directory ahead of the given arguments, so a case that passes its own comes later on
// the line. An empty result from parseOptions also fails the test, because value() throws.
Options parse(std::vector<std::string> arguments, Program program = Program::driver)
{
    arguments.insert(arguments.begin(), {"--data-dir", "somewhere"});
    return parseOptions(program, arguments).value();
}

TEST(Options, EachProfileAnswersToOnePlatformAndOnlyPhonesTakeTheScreen)
{
    // The same screen is asked for on all three devices. The desktop keeps 640x960 and the phones
    // take 1536x2048.
    const auto facts = [](const char* device) {
        const Options options = parse({"--device", device, "--screen", "1536x2048"});
        const DeviceFacts facts = factsOf(options.device, options.screen);
        return std::tuple(facts.isDesktop(), facts.isAndroid(), facts.isIOS(), facts.screen);
    };
    EXPECT_EQ(facts("desktop"), std::tuple(true, false, false, Size{640, 960}));
    EXPECT_EQ(facts("android"), std::tuple(false, true, false, Size{1536, 2048}));
    EXPECT_EQ(facts("ios"), std::tuple(false, false, true, Size{1536, 2048}));
}

TEST(Options, TheStartTimeIsWhatTheVirtualClockCallsLocal)
{
    // A leap day just before midnight would show a shift by a time zone or a month counted from
    // zero.
    const LocalTime time = VirtualClock(*parse({"--now", "2028-02-29T23:59:58"}).startMs).localTime();
    EXPECT_EQ(
        std::tie(time.month, time.day, time.hour, time.minute, time.second), std::tuple(2, 29, 23, 59, 58));
}

TEST(Options, AHostOnTheCommandLineOverridesOnlyTheEditionsHosts)
{
    const TemporaryDirectory folder;
    const std::string file = folder.write("edition.json", R"({"appName": "별", "pushHost": "push.test"})");
    EXPECT_EQ(parse({"--edition", file}).edition.pushHost, "push.test");
    EXPECT_EQ(parse({"--edition", file}).edition.apiHost, "");

    // The host option stands before the edition here, yet it still wins over the file's push.test.
    // The app name has no option on this line and stays as the file gave it.
    const Edition edition = parse({"--api-host", "localhost:81", "--edition", file}).edition;
    EXPECT_EQ(edition.appName, "별");
    EXPECT_THAT(
        (std::array{edition.apiHost, edition.pushHost, edition.publisherHost}), testing::Each("localhost:81"));
}

TEST(Options, TheSaveLivesInTheUsersDataDirectory)
{
    // Prints to standard error because that is the stream EXPECT_EXIT matches. _Exit ends the
    // child at once, without running the destructors or exit handlers copied from the test
    // process.
    const auto dataDirWith = [](const char* dataHome) {
        setenv("HOME", "/home/yeoreum", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::cerr << parseOptions(Program::game, {})->dataDir.string();
        std::_Exit(0);
    };
    // In a child process, which keeps the changed environment to itself.
    EXPECT_EXIT(dataDirWith("/data"), testing::ExitedWithCode(0), "^/data/lumo$");
    // An empty XDG_DATA_HOME counts as unset, so the path falls back to .local/share under HOME.
    EXPECT_EXIT(dataDirWith(""), testing::ExitedWithCode(0), "^/home/yeoreum/.local/share/lumo$");
}

TEST(Options, ABadValueIsRefusedByName)
{
    // Among these are a zero side, a third dimension, a day that February lacks, a date without a
    // time, and a port above 65535.
    const std::vector<std::string> cases[] = {{"--device", "toaster"}, {"--screen", "1080"},
        {"--screen", "0x1920"}, {"--screen", "1080x1920x3"}, {"--screen", "99999x99999"}, {"--seed", "-1"},
        {"--now", "2026-02-30T12:00:00"}, {"--now", "2026-07-10"}, {"--api-host", "http://host"},
        {"--api-host", "host:70000"}, {"--api-host", "host/path"}, {"--data-dir", "/dev/null"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { parse(arguments); }, ThrowsMessage<std::runtime_error>(HasSubstr(arguments[0])));
    // The driver takes a seed, as parse uses it by default, but the game refuses the same option.
    EXPECT_THROW(parse({"--seed", "1"}, Program::game), std::runtime_error);
}

TEST(Options, AMalformedEditionNamesTheFileAndTheFault)
{
    // Keys are matched by case, so apihost is refused as a name, while apiHost with a number is
    // refused for its value.
    const std::pair<const char*, const char*> cases[] = {{R"({"appName": )", "parse error"},
        {"[]", "not a JSON object"}, {R"({"apihost": "a"})", "apihost"}, {R"({"apiHost": 7})", "apiHost"},
        {R"({"pushHost": "a b"})", "pushHost"}, {R"({"adAccountCode": "1x"})", "adAccountCode"}};
    const TemporaryDirectory folder;
    for (const auto& [content, fault] : cases) {
        const std::string file = folder.write("edition.json", content);
        const auto read = [&] { parse({"--edition", file}); };
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(fault))));
    }
}

} // namespace
} // namespace lumo
