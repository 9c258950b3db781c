/*
 * Calls the small helpers with literal values and compares the results: cutting and replacing
 * text, random numbers, web addresses, pictures and positions. The tests share no state, and those
 * that need a stage, a library or a device make their own.
 */
#include "frame/BitmapDataMaster.h"
#include "frame/util/MyUtil.h"
#include "frame/util/TextReplace.h"
#include "support/Game.h"

#include <set>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using MyUtil::Row;
using testing::ElementsAre;

TEST(Sheets, EndAtAnEmptyLineAndRowsAtAnEmptyCell)
{
    // Empty lines before the content are skipped, but the first one after it ends the sheet, so c
    // is lost. An empty cell ends its row: a, nothing, b gives only a. A line of blanks yields an
    // empty row and does not end the sheet.
    const std::vector<std::pair<const char*, std::vector<Row>>> cases{
        {"", {}},
        {"\r\ra$$$b\r\rc", {{"a", "b"}}},
        {"a$$$$$$b\r$$$c\rd $$$ e$$$", {{"a"}, {}, {"d ", " e"}}},
        {"a\r   \r\tb", {{"a"}, {}, {"\tb"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(MyUtil::textFieldToArrayArray(text, "$$$", 0, 0), rows) << text;

    // Without the last two arguments both indices count from 1, so the only cell is found at
    // [1][1] behind empty fillers.
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a", "$$$"), (std::vector<Row>{{}, {"", "a"}}));
    EXPECT_EQ(MyUtil::textFieldToArray("a:b::c", ":"), (Row{"", "a", "b"}));
    // Counting from 0 also keeps the empty cell and what follows it, where the call above stops at
    // it.
    EXPECT_EQ(MyUtil::textFieldToArray("a:b::c", ":", 0), (Row{"a", "b", "", "c"}));
    EXPECT_EQ(MyUtil::textFieldToArray(" ", ":", 0), Row{""});
}

TEST(Texts, AreReplacedFromTheLeftWithoutSearchingWhatWasInserted)
{
    // The leftmost match uses up two letters, and the one left over is too short to match.
    EXPECT_EQ(MyUtil::xReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(MyUtil::xReplace("a", "a", "aa"), "aa");
    EXPECT_EQ(MyUtil::Han2Zen("엔딩 10a"), "엔딩 １０a");

    Rig rig;
    TextContent content;
    content.markup = "AAAAA<b>BBBBB</b>AAAAA";
    auto& field = rig.stage.top().add<TextField>(rig.stage, content);
    const TextReplace replacer(field);
    // Each call starts from the text the field had when the replacer was made, so the x and y of
    // the first are gone after the second. Only the first AAAAA is replaced.
    replacer.replace({{"AAAAA", "x"}, {"BBBBB", "y"}});
    replacer.replace({{"AAAAA", "1"}, {"CCCCC", "2"}});
    EXPECT_EQ(field.formattedText(), "1<b>BBBBB</b>AAAAA");
}

TEST(RandomNumbers, IncludeBothEnds)
{
    Random random(1);
    std::set<int> drawn;
    // A hundred draws from four values make it all but certain that each turns up.
    for (int i = 0; i < 100; ++i)
        drawn.insert(MyUtil::xGetRandom(random, -1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
}

TEST(Browser, IsHandedOnlyWebAddresses)
{
    HeadlessHost host;
    for (const char* url :
        {"file:///etc/passwd", "javascript://x", "-http://a", "http://a b", "http:///a", "HTTPS://a"})
        MyUtil::webOpen(host.platform(), url);
    MyUtil::_review(host.platform());
    host.edition.apiHost = "h";
    host.edition.appName = "봄";
    // The message is sent as UTF-8 in percent form. Its own & becomes %26, as a bare one would end
    // the parameter.
    MyUtil::_line(host.platform(), "&");
    EXPECT_THAT(host.events(EventKind::open),
        ElementsAre("HTTPS://a",
            "http://h/api_v1/line_ver2.php?in_msg=%EB%B4%84%0A%26%0A%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92"
            "http%3A%2F%2Fh%2Frk-lumo"));
}

TEST(Pictures, AreSharedAndOnlyEndingsAndPostsMayLackOne)
{
    Rig rig;
    const BitmapDataMaster pictures(rig.library);
    EXPECT_EQ(pictures.getTalkPhoto(1, 2), rig.library.picture("TK_1_2"));
    EXPECT_EQ(pictures.getAfterImg(2), rig.library.picture("ED_2_6"));
    EXPECT_EQ(pictures.getEndImg(7, Ending::happy), nullptr);
    EXPECT_EQ(pictures.getTimeLineImg(7), nullptr);
    EXPECT_THROW(pictures.getFace(99), AssetError);
}

TEST(Positions, AreSummedWithoutScaleOrTakenThroughIt)
{
    Rig rig;
    auto& outer = rig.stage.top().add<Container>(rig.stage);
    auto& inner = outer.add<Container>(rig.stage);
    outer.moveTo({100, 200});
    outer.setScale(2);
    inner.moveTo({10, 20});
    // The plain sum is 100 + 10 and 200 + 20. Through the outer scale of 2 the inner offset
    // doubles: 100 + 20 and 200 + 40.
    EXPECT_EQ(MyUtil::localToStage(inner), (Point{110, 220}));
    EXPECT_EQ(MyUtil::getGlobalPoint(inner), (Point{120, 240}));
}

} // namespace
} // namespace lumo
