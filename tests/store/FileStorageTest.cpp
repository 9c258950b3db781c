/*
 * Checks the file storage directly, without a store on top: values written must come back as the
 * same kind, bad content must be refused, and a write that fails must leave the previous file
 * readable. The JSON conversion that the fixtures rely on is tested at the end.
 */
#include "backends/files/Envelope.h"
#include "store/StoreFixture.h"

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace lumo {
namespace {

using FileStorageTest = StoreFixture;

TEST_F(FileStorageTest, KeepsEveryKindOfValueApart)
{
    // Holds neighbours that are easily merged, such as a hole and null or 0 and 0.0, and strings
    // that are not valid UTF-8. The length 8 is needed because the text has a zero byte inside: 6
    // bytes of Hangul, then 2 more.
    const Value value = Value::Object{
        {"slots", Value::Array{Value(), nullptr, "", 0, 0.0, Value::Array(), Value::Object(), Value()}},
        {"numbers",
            Value::Array{-1, std::numeric_limits<std::int64_t>::max(), 1720000000000.0, 0.1,
                std::numeric_limits<double>::infinity()}},
        {"여름\xFF", std::string("여름\0\xC3", 8)},
    };
    ASSERT_EQ(storage.write("file", value), StorageError::none);
    EXPECT_EQ(stored("file"), value);
}

TEST_F(FileStorageTest, RefusesMalformedContentBehindAGoodChecksum)
{
    const std::string endlessArrays(1'000'000, '\x91');
    const std::string hugeArray = "\xDD\xFF\xFF\xFF\xFF";
    for (const std::string& content : {endlessArrays, hugeArray, std::string(), std::string("\x01\x02")}) {
        // Sealing each content gives it a matching checksum, so the refusal has to come from
        // decoding.
        setBytes("file", seal(content));
        EXPECT_EQ(storage.read("file").error, StorageError::damaged);
    }
}

TEST_F(FileStorageTest, NeverWritesWhatItCouldNotReadBack)
{
    Value nested = 1;
    for (int depth = 1; depth <= 100; ++depth) {
        nested = Value::Array{nested};
        if (storage.write("file", nested) == StorageError::none) {
            ASSERT_EQ(stored("file"), nested) << depth;
        }
    }
    // Deep levels may be refused, but a refused write must leave the last accepted file readable.
    EXPECT_EQ(storage.read("file").error, StorageError::none);
}

TEST_F(FileStorageTest, AWriteThatRunsOutOfRoomLeavesTheOldFile)
{
    storage.write("file", "old");
    const auto writeWithoutRoom = [this] {
        // The limit of 100 bytes binds the child process that EXPECT_EXIT starts, not the later
        // tests.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Otherwise the signal would kill the child before write could return its error.
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(static_cast<int>(storage.write("file", std::string(1000, 'x'))));
    };
    EXPECT_EXIT(writeWithoutRoom(), testing::ExitedWithCode(static_cast<int>(StorageError::write)), "");
    EXPECT_EQ(stored("file"), "old");
    EXPECT_FALSE(storage.exists("file.tmp"));
}

TEST(ValueJsonTest, ReadsAndWritesPlainJson)
{
    EXPECT_EQ(toJsonText(Value::Array{Value(), 1, 1.5, "여름\xFF"}), "[null,1,1.5,\"여름\uFFFD\"]");
    EXPECT_EQ(
        fromJsonText(R"({"a":[true,null,2.0]})"), Value(Value::Object{{"a", Value::Array{1, nullptr, 2.0}}}));
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The deep text must end in an exception, not in an exhausted stack.
    for (const std::string& text : std::vector<std::string>{"", "{", "1 2", "1e999", "\"\xFF\"", deep})
        EXPECT_THROW(fromJsonText(text), std::invalid_argument) << text.substr(0, 10);
}

} // namespace
} // namespace lumo
