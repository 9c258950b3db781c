/*
 * Checks what a store finds when it opens, given files prepared by hand. Each test lays out the
 * two copies, the master file or older saves, calls restart() as a new run would, and then looks
 * at the status, the data taken and what the opening wrote back. Many go on to flush or restart
 * again, because a wrong choice or a missing repair may show only in the next run. The key "from"
 * or "a" tells which file the data came from.
 */
#include "store/SaveData.h"
#include "store/StoreFixture.h"

namespace lumo {
namespace {

using enum FileStatus;

class OpeningTest : public StoreFixture {
protected:
    /// A copy whose key "from" tells which one it was.
    void putCopy(const std::string& file, std::optional<int> counter)
    {
        // Without a counter the copy is not written at all, which stands for a missing file.
        if (counter)
            storage.write("lumo_" + file, Value::Object{{"savelastIterator", *counter}, {"from", file}});
    }

    void putSave(std::optional<int> primary, std::optional<int> secondary)
    {
        wipe();
        // With the master file present the copies are judged by their counters; without it they
        // are treated as older saves, as in TakesOverOlderSaves.
        storage.writeInt("lumo_master", 1);
        putCopy("prim", primary);
        putCopy("seco", secondary);
    }
};

TEST_F(OpeningTest, FirstStartCreatesTheFiles)
{
    const MyFileObject& store = restart();
    const Value fresh = fromJsonText(R"({"savelastIterator":1})");
    EXPECT_EQ(store.status(), READ_INITIALIZE);
    EXPECT_FALSE(store.isExist());
    EXPECT_EQ(store.data(), fresh);
    EXPECT_EQ(stored("lumo_prim"), fresh);
    EXPECT_EQ(stored("lumo_seco"), fresh);
    // The number is stored as four bytes, the highest first.
    EXPECT_EQ(bytesOf("lumo_master"), std::string("\0\0\0\1", 4));
    EXPECT_EQ(store.size(), bytesOf("lumo_prim").size());
    EXPECT_GT(stores->spaceAvailable(), 0);
}

TEST_F(OpeningTest, TakesTheBetterCopyAndRepairsTheOther)
{
    // The higher counter wins and a tie goes to the secondary. The loser is rewritten when it is
    // missing or more than 5 behind: 20 against 15 leaves it alone, 20 against 14 repairs it.
    const struct {
        std::optional<int> primary, secondary;
        FileStatus status;
        const char* winner;
        bool repairsLoser;
    } cases[] = {
        {12, 12, READ_SUCCESS, "seco", false},
        {20, 15, READ_SUCCESS, "prim", false},
        {20, 14, READ_SUCCESS, "prim", true},
        {15, 20, READ_SUCCESS, "seco", false},
        {14, 20, READ_SUCCESS, "seco", true},
        {3, {}, READ_PRIM_ONLY, "prim", true},
        {{}, 3, READ_SECO_ONLY, "seco", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(c.primary, c.secondary)));
        putSave(c.primary, c.secondary);
        // Left as if by an earlier failed opening; a successful one has to delete it.
        storage.writeInt("lumo_errorlog", 1);

        MyFileObject& store = restart();
        EXPECT_EQ(store.status(), c.status);
        EXPECT_EQ(store.data()["from"], c.winner);
        // Both copies name the same origin only if the loser was overwritten with the winner's
        // data.
        EXPECT_EQ(stored("lumo_prim")["from"] == stored("lumo_seco")["from"], c.repairsLoser);
        EXPECT_FALSE(storage.exists("lumo_errorlog"));
        EXPECT_TRUE(store.flush());
        // An empty optional compares less than any number, so max gives the counter of the copy
        // that exists. The first save goes to the primary even if the secondary won: 14 and 20
        // give 21 there.
        EXPECT_EQ(store::counterOf(stored("lumo_prim")), *std::max(c.primary, c.secondary) + 1);
    }
}

TEST_F(OpeningTest, CountersPastThirtyTwoBitsCompareTrulyAndDamagedOnesLose)
{
    // This is 2^31, the first value that a signed 32-bit integer cannot hold. Cut to that width,
    // wide + 10 would turn negative and lose to wide - 1.
    constexpr std::int64_t wide = std::int64_t{1} << 31;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // firstSave is the counter that the first flush puts in the primary: normally the winner's
    // plus one, so 5e9 gives 5'000'000'001, but a small number once the bound is reached.
    const struct {
        Value primary, secondary;
        const char* winner;
        std::int64_t firstSave;
    } cases[] = {
        {wide + 10, wide - 1, "prim", wide + 11},
        {wide - 1, wide + 3, "seco", wide + 4},
        {5e9, 4e9, "prim", 5'000'000'001},
        {store::maxCounter - 10, 9, "prim", store::maxCounter - 9},
        // At the bound both copies count afresh, the one that was taken ahead of the other.
        {store::maxCounter, store::maxCounter - 1, "prim", 2},
        {store::maxCounter - 1, store::maxCounter, "seco", 1},
        {store::maxCounter, store::maxCounter, "seco", 1},
        // Out of range: read as a new store's counter, 1, so the other copy wins.
        {1e300, 14, "seco", 15},
        {nan, 14, "seco", 15},
        {std::numeric_limits<std::int64_t>::max(), 20, "seco", 21},
        {store::maxCounter + 1, 20, "seco", 21},
        {-4, 2, "seco", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toJsonText(Value::Array{c.primary, c.secondary}));
        wipe();
        storage.writeInt("lumo_master", 1);
        storage.write("lumo_prim", Value::Object{{"savelastIterator", c.primary}, {"from", "prim"}});
        storage.write("lumo_seco", Value::Object{{"savelastIterator", c.secondary}, {"from", "seco"}});

        MyFileObject& store = restart();
        EXPECT_EQ(store.data()["from"], c.winner);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(stored("lumo_prim")["savelastIterator"], c.firstSave);
        // What was played since the opening is what the next one takes.
        store.data().slot("from") = "played";
        // Matters most after a fresh count: an old copy still near the bound would beat this save
        // at the next opening.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(restart().data()["from"], "played");
    }
}

TEST_F(OpeningTest, ACopyCutShortOrChangedAnywhereFallsBackToTheOther)
{
    for (const auto& [file, other] : {std::pair("lumo_prim", "seco"), std::pair("lumo_seco", "prim")}) {
        // Equal counters make the secondary win while both are sound, so the second pair shows a
        // real change of winner.
        putSave(7, 7);
        const std::string good = bytesOf(file);
        // At 0 the cut leaves an empty file. Flipping one bit at each position covers the whole
        // file, header and checksum included.
        for (std::size_t at = 0; at < good.size(); ++at) {
            std::string changed = good;
            changed[at] ^= 1;
            for (const std::string& damaged : {good.substr(0, at), changed}) {
                setBytes(file, damaged);
                ASSERT_EQ(restart().data()["from"], other) << file << " at " << at;
                // The damaged file has been rewritten from the other copy, so the next round again
                // starts with two good ones.
                ASSERT_EQ(stored(file)["from"], other) << file << " at " << at;
            }
        }
    }
}

TEST_F(OpeningTest, WithNeitherCopyItRefusesToSaveAndTouchesNothing)
{
    // The reserve is readable, yet it must not be taken over: the master file shows that newer
    // copies existed, and an old save would hide their loss.
    put(R"({"lumo_master":1, "lumo_reserve1":{"a":1}})");
    setBytes("lumo_prim", "ruined");
    setBytes("lumo_seco", "ruined too");

    MyFileObject& store = restart();
    EXPECT_EQ(store.status(), READ_FAILURE);
    EXPECT_FALSE(store.isExist());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.data(), store::freshData());
    // The damaged bytes stay as they were, even after a refused flush.
    EXPECT_EQ(bytesOf("lumo_prim") + ", " + bytesOf("lumo_seco"), "ruined, ruined too");
    EXPECT_TRUE(storage.exists("lumo_errorlog"));
    EXPECT_TRUE(storage.exists("lumo_reserve1"));
}

TEST_F(OpeningTest, ANullPrimaryIsAbsentButNoFailure)
{
    // A stored null reads without error, so unlike ruined bytes it does not block saving.
    put(R"({"lumo_master":1, "lumo_prim":null})");
    MyFileObject& store = restart();
    EXPECT_EQ(store.status(), READ_SUCCESS);
    EXPECT_TRUE(store.flush());
}

TEST_F(OpeningTest, TakesOverOlderSaves)
{
    // put() dates the files a minute apart in the past, and `youngest` is then touched to now, so
    // it decides between two candidates. Reserves go before "lumo", which needs a nonzero
    // "install", and before the copies. A copy with a counter of 7 is passed over even if
    // youngest, while one with 0 still counts as old. An empty `taken` means that nothing was
    // taken over.
    const struct {
        const char* files;
        const char* youngest;
        Value taken;
    } cases[] = {
        {R"({"lumo_prim":{"a":1}})", nullptr, 1},
        {R"({"lumo_seco":{"a":2, "savelastIterator":0}})", nullptr, 2},
        {R"({"lumo_prim":{"a":1}, "lumo_seco":{"a":2}})", "lumo_prim", 1},
        {R"({"lumo_prim":{"a":1}, "lumo_seco":{"a":2}})", "lumo_seco", 2},
        {R"({"lumo_prim":{"a":1, "savelastIterator":7}, "lumo_seco":{"a":2}})", "lumo_prim", 2},
        {R"({"lumo_prim":{"a":1, "savelastIterator":7}})", nullptr, {}},
        {R"({"lumo":{"a":3, "install":1}})", nullptr, 3},
        {R"({"lumo":{"a":3, "install":0}})", nullptr, {}},
        {R"({"lumo_reserve1":{"a":4}, "lumo_reserve2":{"a":5}})", "lumo_reserve1", 4},
        {R"({"lumo_reserve1":{"a":4}, "lumo_reserve2":{"a":5}})", "lumo_reserve2", 5},
        {R"({"lumo_reserve1":"unreadable", "lumo_reserve2":{"a":5}})", "lumo_reserve1", 5},
        {R"({"lumo_reserve1":"unreadable"})", nullptr, {}},
        {R"({"lumo":{"a":3, "install":1}, "lumo_prim":{"a":1}, "lumo_reserve1":{"a":4}})", nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        wipe();
        put(c.files);
        if (c.youngest)
            touch(c.youngest);

        EXPECT_EQ(restart().status(), c.taken.isNothing() ? READ_INITIALIZE : READ_OLD_RESERVE);
        EXPECT_EQ(stores->getLocal("lumo").data()["a"], c.taken);
        // A reserve left behind could be imported again over later progress.
        EXPECT_FALSE(storage.exists("lumo_reserve1") || storage.exists("lumo_reserve2"));

        MyFileObject& store = restart();
        EXPECT_EQ(store.status(), READ_SUCCESS) << "it was taken over twice";
        EXPECT_EQ(store.data()["a"], c.taken);
    }
}

} // namespace
} // namespace lumo
