/*
 * Checks what flushing, clearing and closing do to the two copies and their counters. Most tests
 * change the data through slot(), flush, and then read the files or restart, since only a new
 * opening shows which copy wins. Failures are injected by putting a FaultyStorage between the
 * stores and the real files, and warnings are caught through the trace listener.
 */
#include "platform/core/Trace.h"
#include "store/FaultyStorage.h"
#include "store/SaveData.h"
#include "store/StoreFixture.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using store::counterOf;
using testing::HasSubstr;

class SavingTest : public StoreFixture {
protected:
    std::string traced;
    // Declared after `traced`, so it is destroyed before the string that its callback appends to.
    const Handle listener = listenToTrace([this](std::string_view line) { traced.append(line) += '\n'; });
};

TEST_F(SavingTest, TheFirstSaveOfANewStoreSurvivesItsTieWithTheSecondary)
{
    MyFileObject& store = restart();
    store.data().slot("name") = "여름";
    ASSERT_TRUE(store.flush());
    // The counter is still 1, as at creation, so it cannot tell new data from old. A tie opens on
    // the secondary; had that stayed as created, the name would be lost.
    EXPECT_EQ(restart().data(),
        fromJsonText(R"({"name":"여름", "savelastIterator":1, "used_mfo_version_no_logx":"1.0.5"})"));
}

TEST_F(SavingTest, ClearingForgetsBothCopiesButNotTheCounter)
{
    put(R"({"lumo_master":1, "lumo_seco":{"a":1, "savelastIterator":8}})");
    MyFileObject& store = restart();
    store.clear();
    EXPECT_EQ(store.status(), FileStatus::READ_SUCCESS);
    EXPECT_EQ(store.data(), store::freshData());
    EXPECT_EQ(stored("lumo_seco"), store::freshData());
    store.flush();
    // The file was reset to a counter of 1, but the store goes on from 8, so the next save is 9.
    EXPECT_EQ(counterOf(restart().data()), 9);
}

TEST_F(SavingTest, ACounterAtItsBoundCountsAfreshAndTheLatestSaveStillWins)
{
    constexpr std::int64_t bound = store::maxCounter;
    const std::pair<std::int64_t, std::int64_t> starts[] = {
        {bound - 2, bound - 9},
        {bound - 9, bound - 2},
        {bound, bound - 1},
        {bound - 1, bound},
        {bound, bound},
    };
    for (const auto& [primary, secondary] : starts) {
        SCOPED_TRACE(testing::Message() << "bound - " << bound - primary << ", bound - " << bound - secondary);
        wipe();
        storage.writeInt("lumo_master", 1);
        storage.write("lumo_prim", Value::Object{{"savelastIterator", primary}, {"turn", 0}});
        storage.write("lumo_seco", Value::Object{{"savelastIterator", secondary}, {"turn", 0}});
        // Two saves in each run, and each run opens on the last of them.
        for (int turn = 2; turn <= 20; turn += 2) {
            MyFileObject& store = restart();
            ASSERT_EQ(store.data()["turn"], turn - 2);
            for (const int played : {turn - 1, turn}) {
                store.data().slot("turn") = played;
                ASSERT_TRUE(store.flush());
            }
            for (const char* copy : {"lumo_prim", "lumo_seco"})
                ASSERT_LE(stored(copy)["savelastIterator"].toReal(), static_cast<double>(bound)) << copy;
        }
    }
}

TEST_F(SavingTest, AClosedStoreOnlyWarnsAndItsNameOpensAnew)
{
    MyFileObject& old = restart();
    old.data().slot("a") = 1;
    old.flush();
    old.data().slot("a") = 2;
    stores->close("lumo");

    // The reference stays usable after close(), but the 2 was never flushed and now cannot be.
    EXPECT_FALSE(old.flush());
    EXPECT_THAT(traced, HasSubstr("★警告対象★：lumo："));
    old.clear();
    old.masterDelete();
    old.primaryDelete();
    old.secondaryDelete();
    // None of the calls on the closed store may have touched the files, so the flushed 1 is still
    // there.
    EXPECT_EQ(stores->getLocal("lumo").status(), FileStatus::READ_SUCCESS);
    EXPECT_EQ(stores->getLocal("lumo").data()["a"], 1);
}

TEST_F(SavingTest, AFailedWriteCostsOneSaveButABreakdownStopsEveryStore)
{
    FaultyStorage faulty(storage);
    SaveStores run(faulty);
    MyFileObject& store = run.getLocal("lumo");
    MyFileObject& other = run.getLocal("other");

    // Both stores are open by now, so the next operation belongs to the flush.
    faulty.failNext();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(counterOf(stored("lumo_prim")), 2);

    faulty.error = StorageError::breakdown;
    faulty.failNext();
    EXPECT_FALSE(store.flush());
    const int operations = faulty.operations;
    EXPECT_FALSE(other.flush());
    EXPECT_EQ(run.getLocal("third").data(), Value(Value::Object()));
    // An unchanged count proves that neither the other store's flush nor opening a third one
    // reached the storage.
    EXPECT_EQ(faulty.operations, operations);
}

TEST_F(SavingTest, CopyingIntoKeepsOtherKeysAndTheHolesOfArrays)
{
    Value target = Value::Object{{"kept", 1}, {"list", Value::Array{7, 8, 9}}};
    store::writeInData(target, Value::Object{{"list", Value::Array{Value(), 1, Value()}}, {"unset", Value()}});
    // The list is replaced, not merged by index: 7, 8, 9 become a hole and 1, and the trailing
    // hole is dropped. An unset member becomes null.
    EXPECT_EQ(
        target, Value(Value::Object{{"kept", 1}, {"list", Value::Array{Value(), 1}}, {"unset", nullptr}}));
}

TEST_F(SavingTest, TracesEachElementOfAnArrayOnItsOwnLine)
{
    MyFileObject& store = restart();
    store.data() = fromJsonText(R"({"list":[1,["a",null]], "name":"여름"})");
    // Drops the lines traced while opening.
    traced.clear();
    store.writeHaveAllElements();
    EXPECT_EQ(traced, "変数名:list[0] 1\n変数名:list[1] [a, null]\n変数名:name 여름\n");
}

} // namespace
} // namespace lumo
