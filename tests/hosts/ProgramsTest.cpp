/*
 * Starts the built programs through a shell and judges them by exit status, output and the files
 * they leave. Programs::run waits for one program to finish, with its input, output and errors in
 * files of a temporary folder. BackgroundDriver keeps a driver alive on the same save, so that a
 * second program can meet it there. Paths in the commands are relative to that folder.
 */
#include "backends/files/ValueJson.h"
#include "backends/headless/TemporaryDirectory.h"
#include "backends/library/AssetIndex.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::HasSubstr;

/// Ample for a start under the sanitizers on a busy machine.
constexpr auto longestAnswer = std::chrono::seconds(60);

/// Every file of a directory, by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& directory)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        files[entry.path().filename()] = readAsset(entry.path());
    return files;
}

/// A driver that plays on "save" in the background, taking a command at a time, until it is closed or killed.
class BackgroundDriver {
public:
    // The shell writes its own process number and then execs, so the number in the pid file
    // becomes that of the driver. Errors go to the same file as answers. The pipe stays open for
    // writing, as its end would tell the driver to exit.
    explicit BackgroundDriver(const TemporaryDirectory& folder)
        : folder_(folder.path())
        , input_(popen(("cd '" + folder_.string()
                           + "' && echo $$ >pid && exec env -u DISPLAY '" LUMO_PROGRAMS
                             "'/lumo-drive --data-dir save >answers 2>&1")
                           .c_str(),
              "w"))
    {
    }
    // pclose waits for the process, so the driver has ended before the temporary folder is
    // removed. After an explicit close, this one does nothing.
    ~BackgroundDriver() { close(); }

    /// Returns once the driver has answered.
    void send(const std::string& command)
    {
        std::fputs((command + "\n").c_str(), input_);
        std::fflush(input_);
        ++commands_;
        const auto deadline = std::chrono::steady_clock::now() + longestAnswer;
        // Relies on one line of output for a command: after the third command, three lines must be
        // there. On a timeout the assertion leaves this function and fails the test, but the
        // caller goes on.
        while (answers() < commands_) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer to " << command;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void kill() const { ::kill(std::stoi(readAsset(folder_ / "pid")), SIGKILL); }
    /// The end of input, and the exit status.
    int close() { return input_ ? pclose(std::exchange(input_, nullptr)) : -1; }

private:
    /// The shell may not yet have made the file.
    long answers() const
    {
        const auto file = folder_ / "answers";
        return exists(file) ? std::ranges::count(readAsset(file), '\n') : 0;
    }

    // Must be declared before input_, whose initializer builds the shell command from it.
    std::filesystem::path folder_;
    FILE* input_;
    long commands_ = 0;
};

/// The built programs, run as a user runs them, away from the source tree and without a display.
class Programs : public testing::Test {
protected:
    struct Outcome {
        // The raw wait status from std::system, to be read with WIFEXITED and WEXITSTATUS. Zero
        // still means a clean exit.
        int status;
        std::string output;
        std::string errors;
    };

    Outcome run(const std::string& command, std::string_view input = "") const
    {
        // The input goes through a file, so the program meets its end right after the last
        // command. Each run overwrites in, out and err.
        folder.write("in", input);
        const std::string line = "cd '" + folder.path().string()
            + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" LUMO_PROGRAMS "'/" + command
            + " <in >out 2>err";
        const int status = std::system(line.c_str());
        return {status, readAsset(folder.path() / "out"), readAsset(folder.path() / "err")};
    }

    TemporaryDirectory folder;
};

TEST_F(Programs, BadInputGivesOneLineAndLeavesNoSave)
{
    folder.write("edition.json", "{");
    folder.write("clip/clips/Card.xml", "<clip><blob/></clip>");
    folder.write("picture/pictures/Logo.svg", "<svg");
    folder.write("sound/sounds/BADSOUND.ogg", "noise");
    folder.write("story/story/ST1/st.txt", "\xB0\xA1");
    std::string opened = "<clip>";
    std::string closed = "</clip>";
    // Well-formed but 3000 groups deep, so a reader that recurses without a limit could exhaust
    // the stack instead of reporting an error.
    for (int group = 0; group < 3000; ++group) {
        opened += "<group>";
        closed.insert(0, "</group>");
    }
    folder.write("deep/clips/Deep.xml", opened + closed);
    const std::pair<std::string, const char*> cases[] = {{"lumo", "no display"}, {"lumo --colour", "--colour"},
        {"lumo --edition edition.json", "edition.json"}, {"lumo --assets nowhere", "nowhere"},
        {"lumo --assets clip", "Card.xml"}, {"lumo --assets picture", "Logo.svg"},
        {"lumo --assets sound", "BADSOUND.ogg"}, {"lumo --assets story", "st.txt"},
        {"lumo-drive --assets sound", "BADSOUND.ogg"}, {"lumo-drive --assets deep", "Deep.xml"},
        {"lumo-drive --edition absent.json", "absent.json"}};
    for (const auto& [command, cause] : cases) {
        const auto [status, output, errors] = run(command + " --data-dir save");
        // WIFEXITED matters here: a crash by a signal also gives a nonzero status, but it is no
        // orderly refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
        EXPECT_THAT(errors, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_FALSE(exists(folder.path() / "save")) << command;
    }
}

TEST_F(Programs, ASecondGameOnTheSameSaveIsRefusedUntouchedWhileTheFirstPlaysOn)
{
    BackgroundDriver first(folder);
    // Once this is answered, the driver is running and holds the directory. The refused runs are
    // also given a poke of 2, which must neither be answered nor change a byte of the save.
    first.send("poke note 1");
    const auto before = filesIn(folder.path() / "save");
    ASSERT_TRUE(before.contains("lumo_prim"));
    for (const std::string command : {"lumo", "lumo-drive"}) {
        const auto [status, output, errors] = run(command + " --data-dir save", "poke note 2\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
        EXPECT_EQ(errors, command + ": another game is playing on the data directory save\n");
        EXPECT_EQ(output, "");
        EXPECT_EQ(filesIn(folder.path() / "save"), before) << command;
    }
    // The first game must still be able to write. Closing it ends its input, and a new driver then
    // reads the 3 from disk.
    first.send("poke note 3");
    EXPECT_EQ(first.close(), 0);
    EXPECT_EQ(fromJsonText(run("lumo-drive --data-dir save", "save").output)["data"]["note"].toInt(), 3);

    // The system lets go of the hold of a game that was killed.
    BackgroundDriver killed(folder);
    // Waits for an answer, so the kill strikes a driver that has started and written its pid file.
    killed.send("frames 1");
    killed.kill();
    // Sending the signal does not wait for the process to die. close does, so the next run cannot
    // meet a hold that is about to vanish.
    killed.close();
    EXPECT_EQ(run("lumo-drive --data-dir save", "save").status, 0);
}

TEST_F(Programs, TheEndOfTheDriversInputIsTheExitingEvent)
{
    // The clock starts at 01:46:30, 32 frames add one second and away adds nine. The end of input
    // thus falls at 01:46:40, which is 1,000,000,000 seconds after the epoch, the time the save
    // must carry.
    const Outcome first = run("lumo-drive --data-dir save --now 2001-09-09T01:46:30",
        "poke note {\"a\": [1, \"여름\"]}\nframes 32\naway 9\n");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.output, "{\"ok\":true,\"saved\":true}\n{\"ok\":true}\n{\"ok\":true}\n");

    const Value data = fromJsonText(run("lumo-drive --data-dir save", "save").output)["data"];
    EXPECT_EQ(data["note"]["a"][1].toText(), "여름");
    EXPECT_EQ(data["lastAppData"].toInt(), 1'000'000'000);
}

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameAnswersAndPicture)
{
    const auto play = [this](const std::string& dataDir) {
        const Outcome outcome = run("lumo-drive --seed 5 --device android --data-dir " + dataDir,
            "frames 200\ntree\nevents\nshot a picture.png\n");
        // Both runs write the same picture file, so its bytes are read before the next run
        // replaces them.
        return std::pair(outcome.output, readAsset(folder.path() / "a picture.png"));
    };
    // Comparing inside EXPECT_TRUE keeps the bytes of the pictures out of a failure message.
    EXPECT_TRUE(play("one") == play("two"));
}

} // namespace
} // namespace lumo
