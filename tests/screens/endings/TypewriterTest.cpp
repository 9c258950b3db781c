/*
 * Checks frame by frame how the text of an ending is typed, and how table rows are gathered into
 * pages. The typewriter is advanced by hand until it stops, so its timing is tested without a
 * stage.
 */
#include "screens/endings/Typewriter.h"

#include "screens/endings/EndingPages.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using Changes = std::vector<std::pair<int, std::string>>;

/// Each frame on which the text grew, with the text; then the frame on which the typing ended.
Changes typingOf(std::string_view page, int speed)
{
    Typewriter typewriter;
    typewriter.start(page);
    Changes changes;
    std::string shown;
    int frame = 0;
    while (typewriter.isTyping()) {
        ++frame;
        typewriter.advance(speed);
        // The exchange stores the new text and returns the old one, so a change is recorded only
        // on frames where the text grew.
        if (std::exchange(shown, typewriter.typed()) != typewriter.typed())
            changes.emplace_back(frame, shown);
    }
    changes.emplace_back(frame, "end");
    return changes;
}

TEST(Typewriter, TypesInPairsAndPauses)
{
    // The first pair appears at frame 45, or 43 at double speed, and further pairs follow every
    // two frames or every frame. Closing marks add a pause that double speed does not shorten: the
    // third row goes on at 52 and not 47, the fourth at 49 and not 44. Pairs are counted in UTF-16
    // units, so in the seventh row the first pair would split the rare character, which is held
    // back until it is whole.
    const struct {
        const char* page;
        int speed;
        Changes expected;
    } cases[] = {
        {"가나다라마", 1, {{45, "가나"}, {47, "가나다라"}, {49, "가나다라마"}, {51, "end"}}},
        {"가나다라마", 2, {{43, "가나"}, {44, "가나다라"}, {45, "가나다라마"}, {46, "end"}}},
        {"가」나다", 1, {{45, "가」"}, {52, "가」나다"}, {54, "end"}}},
        {"가、나다", 2, {{43, "가、"}, {49, "가、나다"}, {50, "end"}}},
        {"」\r가", 1, {{45, "」\r"}, {50, "」\r가"}, {52, "end"}}},
        {"가」", 1, {{45, "가」"}, {52, "end"}}},
        {"가𠮷나", 1, {{45, "가"}, {47, "가𠮷나"}, {49, "end"}}},
        {"", 1, {{45, "end"}}},
    };
    for (const auto& [page, speed, expected] : cases)
        EXPECT_EQ(typingOf(page, speed), expected) << page << " at speed " << speed;
}

TEST(EndingPages, EndAtAnEmptyRowOrAfterSixRows)
{
    // The sixth digit already ends its page, so the empty row after it yields an empty page of its
    // own. The empty row at the very end adds none.
    EXPECT_THAT(endingPages({{"a"}, {}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {}, {"z"}, {}}),
        ElementsAre(EndingPage{"a"}, EndingPage{"123456"}, EndingPage{""}, EndingPage{"z"}));
    EXPECT_THAT(endingPages({}), ElementsAre());
}

TEST(EndingPages, JoinCellsBreakLinesAndDropTheFirstPictureTag)
{
    EXPECT_THAT(endingPages({{"a", "b@"}, {"<Photo>c＠d<Photo>"}}),
        ElementsAre(EndingPage{"a,b\r\rc\r\rd<Photo>", true}));
}

} // namespace
} // namespace lumo
