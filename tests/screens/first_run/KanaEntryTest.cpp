/*
 * Runs KanaEntry through key strokes of the two sound marks, and through starting names holding
 * characters it has no keys for.
 */
#include "screens/first_run/KanaEntry.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(KanaEntry, MarksChangeTheLastCharacterOnly)
{
    struct Case {
        const char* name;
        /// "v" is the voiced mark and "s" the semi-voiced one.
        std::string_view marks;
        const char* result;
    };
    for (const auto& [name, marks, result] : {Case{"かか", "v", "かが"}, {"か", "vv", "か"}, {"か", "s", "か"},
             {"が", "s", "が"}, {"あ", "v", "あ"}, {"は", "s", "ぱ"}, {"は", "sv", "ば"}, {"ぱ", "v", "ば"},
             {"ぱ", "s", "は"}, {"ボ", "s", "ポ"}, {"ツ", "v", "ヅ"}, {"ッ", "v", "ッ"}, {"", "vs", ""}}) {
        KanaEntry entry(name);
        for (const char mark : marks)
            mark == 'v' ? entry.toggleVoiced() : entry.toggleSemiVoiced();
        EXPECT_EQ(entry.name(), result) << name << " " << marks;
    }
}

TEST(KanaEntry, StartsFromTheFirstFiveCharactersThatHaveKeys)
{
    EXPECT_TRUE(KanaEntry("여름").isEmpty());
    // 름, A and ー have no keys and drop out, which leaves six characters; あ is the sixth and is
    // cut.
    EXPECT_EQ(KanaEntry("ヲ름ぴAーンぉゾあ").spaced(), "ヲ ぴ ン ぉ ゾ ");
}

} // namespace
} // namespace lumo
