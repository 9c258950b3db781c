#include "store/FaultyStorage.h"
#include "store/StoreFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace lumo {
namespace {

/// Two keys that are always written together, so that a mix of two saves shows.
void play(MyFileObject& store, int turn)
{
    store.data().slot("a") = turn;
    store.data().slot("z") = turn;
}

int turnOf(const MyFileObject& store)
{
    EXPECT_EQ(store.data()["a"], store.data()["z"]) << "a mix of two saves";
    return store.data()["a"].toInt();
}

class CrashSafetyTest : public StoreFixture {
protected:
    static constexpr int newTurn = 99;

    /// Opens the files and saves once, while the operations that `fails` picks go wrong, and checks what the
    /// next run finds. Returns whether any did go wrong.
    bool checkRun(const char* files, int oldTurn, StorageError error, const std::function<bool(int)>& fails)
    {
        wipe();
        put(files);
        FaultyStorage faulty(storage);
        faulty.error = error;
        bool hasFailed = false;
        faulty.fails = [&](int number) { return fails(number) && (hasFailed = true); };

        SaveStores run(faulty);
        play(run.getLocal("lumo"), newTurn);
        const bool isSaved = run.getLocal("lumo").flush();
        EXPECT_TRUE(isSaved || hasFailed);

        // A legacy save that could not be read, or a reserve that could not be deleted, is taken over now.
        MyFileObject& reopened = restart();
        const bool isImported = hasFailed && reopened.status() == FileStatus::READ_OLD_RESERVE
            && std::string_view(files).find("lumo_prim") == std::string_view::npos;
        EXPECT_EQ(turnOf(reopened), isSaved && !isImported ? newTurn : oldTurn);
        EXPECT_TRUE(reopened.flush());
        return hasFailed;
    }

    /// Never returns: saves turn after turn, and reports each one that was flushed.
    void saveUntilKilled(int reports)
    {
        FileStorage synced(directory);
        SaveStores run(synced);
        MyFileObject& store = run.getLocal("lumo");
        store.data().slot("ballast") = std::string(50'000, 'x');
        for (int turn = turnOf(store) + 1;; ++turn) {
            play(store, turn);
            if (!store.flush() || ::write(reports, &turn, sizeof turn) != sizeof turn)
                ::_exit(1);
        }
    }
};

TEST_F(CrashSafetyTest, WhicheverOperationFailsItReopensOnTheOldDataOrTheNew)
{
    const std::pair<const char*, int> saves[] = {
        {"{}", 0},
        {R"({"lumo_master":1, "lumo_prim":{"a":2, "z":2, "savelastIterator":20},
                              "lumo_seco":{"a":1, "z":1, "savelastIterator":10}})",
            2},
        {R"({"lumo_master":1, "lumo_prim":{"a":1, "z":1, "savelastIterator":10},
                              "lumo_seco":{"a":2, "z":2, "savelastIterator":20}})",
            2},
        // At the counter's bound, 2^53, the next save counts afresh.
        {R"({"lumo_master":1, "lumo_prim":{"a":2, "z":2, "savelastIterator":9007199254740992},
                              "lumo_seco":{"a":1, "z":1, "savelastIterator":9007199254740990}})",
            2},
        {R"({"lumo_master":1, "lumo_prim":{"a":1, "z":1, "savelastIterator":9007199254740991},
                              "lumo_seco":{"a":2, "z":2, "savelastIterator":9007199254740992}})",
            2},
        {R"({"lumo_master":1, "lumo_prim":{"a":2, "z":2, "savelastIterator":4}})", 2},
        {R"({"lumo_master":1, "lumo_seco":{"a":2, "z":2, "savelastIterator":4}})", 2},
        {R"({"lumo_prim":{"a":2, "z":2}})", 2},
        {R"({"lumo_prim":{"a":2, "z":2}, "lumo_seco":{"a":1, "z":1}})", 2},
        {R"({"lumo":{"a":2, "z":2, "install":1}})", 2},
        {R"({"lumo_reserve2":{"a":2, "z":2}})", 2},
    };
    for (const auto& [files, oldTurn] : saves) {
        for (const StorageError error : {StorageError::inputOutput, StorageError::breakdown}) {
            bool isReached = true;
            for (int n = 1; isReached; ++n) {
                SCOPED_TRACE(
                    testing::Message() << files << ", error " << static_cast<int>(error) << " at " << n);
                isReached = checkRun(files, oldTurn, error, [n](int number) { return number == n; });
                SCOPED_TRACE("and ever after");
                checkRun(files, oldTurn, error, [n](int number) { return number >= n; });
            }
        }
    }
}

TEST_F(CrashSafetyTest, AKilledProcessNeverLosesAFlushThatReturnedTrue)
{
    std::mt19937 random(1);
    int confirmed = 0;
    for (int round = 0; round < 60; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled(reports[1]);
        ::close(reports[1]);
        const auto takeReport = [&] { return ::read(reports[0], &confirmed, sizeof confirmed) > 0; };

        // Even rounds may die while opening; odd ones get as far as saving, however slow the disk.
        if (round % 2 == 1)
            takeReport();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (takeReport()) { }
        ::close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a flush failed";

        const int turn = turnOf(restart());
        ASSERT_TRUE(turn == confirmed || turn == confirmed + 1) << turn << " after " << confirmed;
        confirmed = turn;
    }
}

} // namespace
} // namespace lumo
