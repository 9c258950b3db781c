/*
 * Parses a character's sheet in one pass, row by row, into talks and timeline posts. Two indexes
 * result: rowDelays has an entry for each row, talkDelays only for talks, and postTimings ties the
 * posts to the talks around them. Row order therefore carries meaning, as do the running counts by
 * kind that number the pictures.
 */
#include "story/scenario/Scenario.h"

#include "frame/util/MyUtil.h"
#include "platform/core/Value.h"
#include "story/scenario/MessageText.h"

#include <algorithm>
#include <limits>
#include <map>

namespace lumo {
namespace {

// The column layout: messages in 2 to 4, replies in 5 to 7, judgements in 8 to 10.
enum Cell : std::size_t {
    delay = 0,
    kind = 1,
    firstMessage = 2,
    firstReply = 5,
    firstJudgement = 8,
    badEnding = 11
};

// Rows may be shorter than the layout; a cell beyond the end reads as the given substitute.
std::string cell(const MyUtil::Row& row, std::size_t index, const char* missing = "")
{
    return index < row.size() ? row[index] : missing;
}

/// A sum that no longer fits is a writer's slip, which the shipped-story test names; it holds at the longest
/// (or shortest) delay rather than wrap round.
int addDelays(int carried, int own)
{
    using Limits = std::numeric_limits<int>;
    const long long sum = static_cast<long long>(carried) + own;
    return static_cast<int>(std::clamp<long long>(sum, Limits::min(), Limits::max()));
}

Scenario::Talk readTalk(const MyUtil::Row& row, const std::string& tag)
{
    Scenario::Talk talk{};
    for (std::size_t i = 0; i < repliesPerTalk; ++i) {
        talk.messages.at(i) = replaceBreakMarks(cell(row, firstMessage + i, "undefined"), "\r") + tag;
        talk.replies.at(i) = replaceBreakMarks(cell(row, firstReply + i), "\r");
        talk.judgements.at(i) = static_cast<Judgement>(leadingInt(cell(row, firstJudgement + i)));
    }
    talk.badEnding = leadingInt(cell(row, badEnding));
    return talk;
}

} // namespace

Scenario::Scenario(std::string_view sheet)
{
    std::map<std::string, int> rowsOfKind;
    int carriedDelay = 0;
    for (const MyUtil::Row& row : MyUtil::textFieldToArrayArray(sheet, cellSeparator, 0, 0)) {
        const std::string rowKind = cell(row, kind);
        // Each kind counts from 1 by itself, so the first "ti" row and the first "tli" row both
        // get photo 1.
        const int number = ++rowsOfKind[rowKind];
        const std::string tag = rowKind == "ti" || rowKind == "tli" ? photoTag(number)
            : rowKind == "ts"                                       ? stampTag(number)
                                                                    : "";
        // Sheet delays count from the row before, and are summed here until a talk ends the run.
        // Posts of 10 and 5 followed by a talk of 20 give rows of 10, 15 and 35, and a talk delay
        // of 35.
        rowDelays.push_back(addDelays(carriedDelay, leadingInt(cell(row, delay))));

        if (rowKind == "tl" || rowKind == "tli") {
            posts.push_back({replaceBreakMarks(cell(row, firstMessage), "\r") + tag});
            // The talk count before this row; as it never falls, the timings stay sorted, which
            // the binary searches in TimelinePosts need.
            postTimings.push_back(static_cast<int>(talks.size()));
            carriedDelay = rowDelays.back();
        } else {
            talks.push_back(readTalk(row, tag));
            talkDelays.push_back(rowDelays.back());
            // The talk waits for a new answer, from which the next row counts.
            carriedDelay = 0;
        }
    }
}

std::string replaceBreakMarks(std::string_view text, std::string_view lineBreak)
{
    return MyUtil::xReplace(MyUtil::xReplace(text, "@", lineBreak), "＠", lineBreak);
}

} // namespace lumo
