/*
 * Pins down how the tables, the Scenario parser and MessageText read content, using small stories
 * and sheets written in place. The TablesTest cases go through the tables of a saved story, which
 * also hold the cuts made to a delay; the plain TEST cases feed a string straight to the parser.
 * Together they fix the numbering of talks and posts, the values given outside a table, the adding
 * up of delays and the handling of picture tags.
 */
#include "story/scenario/MessageText.h"
#include "support/SavedStory.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

struct TablesTest : testing::Test, SavedStory { };

TEST_F(TablesTest, NumbersTalksWithoutThePostsAndTagsTheirPictures)
{
    EXPECT_EQ(tables.getEndingLength(1), 6);
    EXPECT_EQ(tables.getMeterMAX(1), 200);
    EXPECT_EQ(tables.getchMasta(1, 2, 3), "사진 다<Photo1>");
    EXPECT_EQ(tables.getchMasta(1, 3, 1), "스탬프 가\r열네 글자가 넘는 긴 메시지랍니다<Stamp1>");
    EXPECT_EQ(tables.shuMasta(1, 3, 2), "보통 셋");
    EXPECT_EQ(tables.getHantei(1, 1, 3), Judgement::bad);
    EXPECT_EQ(tables.getBadEndingNo(1, 3), Ending::bad2);
    // One entry for each post, giving the number of talks before it; both posts stand after the
    // second talk.
    EXPECT_THAT(tables.getHasseiTiming(1), ElementsAre(2, 2));
    EXPECT_EQ(tables.getTimeLineNaiyou(1, 0), "첫 번째 글\r둘째 줄");
    EXPECT_EQ(tables.getTimeLineNaiyou(1, 1), "사진이 있는 글<Photo1>");
}

TEST_F(TablesTest, ReadsOutsideATableAreHeldInRangeOrEmpty)
{
    save.setLastName("바다");
    // Talk and variant are held in range here: 0 and 0 read the first message, and 10 and 7 below
    // read the last talk's third variant.
    EXPECT_EQ(tables.getchMasta(1, 0, 0), "안녕 바다 씨");
    EXPECT_EQ(tables.getchMasta(1, 10, 7), "마지막 다");
    // Outside the table a judgement reads as fatal, whereas texts read as empty and delays as 0.
    EXPECT_EQ(tables.getHantei(1, 6, 1), Judgement::fatal);
    EXPECT_EQ(tables.getGoTimingArray(1, 0, 1), std::nullopt);
    EXPECT_EQ(tables.shuMasta(1, 6, 1), "");
    EXPECT_EQ(tables.shuMasta(1, 1, 4), "");
    EXPECT_EQ(tables.getBadEndingNo(1, 1), Ending::none);
    EXPECT_EQ(tables.getHensinDelay(1, 5), 0);
    EXPECT_EQ(tables.getTimeLineNaiyou(1, 2), "");
    EXPECT_EQ(tables.getHitokoto(1, Ending::afterStory), "");
    EXPECT_EQ(tables.getProfile(10), "");
    EXPECT_EQ(tables.getHandle(10), tables.getHandle(CHAR_NUM));
    EXPECT_EQ(tables.getTimeLineAdNaiyou(99), tables.getTimeLineAdNaiyou(tables.getTimeLineAdNum() - 1));
}

TEST_F(TablesTest, CutsStopAtZeroLeaveTheUncutDelayAndCanBeForgotten)
{
    // Seven cuts of a second on a wait of 6000 would give -1000; the result is held at 0.
    for (int i = 0; i < 7; ++i)
        tables.setHensinDelay(1, 3);
    tables.setHensinDelayFull(1, 3);
    EXPECT_EQ(tables.getHensinDelay(1, 3), 0);
    // The cut and the uncut values are kept apart, so 6000 and 8000 survive while the full delay
    // loses its single second.
    EXPECT_EQ(tables.getHensinDelay_time(1, 3), 6000);
    EXPECT_EQ(tables.getHensinFullDelay(1, 3), 7000);
    EXPECT_EQ(tables.getPushHensinDelayFullArray(1, 3), 8000);

    tables.setDeleateHensinDelay(1);
    tables.setDeleateHensinDelayFull(1);
    EXPECT_EQ(tables.getHensinDelay(1, 3), 6000);
    EXPECT_EQ(tables.getHensinFullDelay(1, 3), 8000);
}

TEST(Scenario, PostsHandTheirDelaysOnAndEachKindCountsItsOwnPictures)
{
    // The talk in row four waits 10 + 5 + 30 = 45 seconds. The second "ti" gets Photo2 although a
    // "tli" and a "ts" stand between, the missing variants read "undefined", and a missing
    // judgement is fatal.
    const Scenario sheet("20$$$ti$$$a\r10$$$tl$$$p＠q\r5초$$$tli$$$r\r30$$$ts$$$b\r1$$$ti$$$c");
    EXPECT_THAT(sheet.talkDelays, ElementsAre(20, 45, 1));
    EXPECT_THAT(sheet.rowDelays, ElementsAre(20, 10, 15, 45, 1));
    EXPECT_EQ(sheet.posts.at(0).text, "p\rq");
    EXPECT_THAT(sheet.talks.at(2).messages, ElementsAre("c<Photo2>", "undefined<Photo2>", "undefined<Photo2>"));
    EXPECT_EQ(sheet.talks.at(2).judgements.at(0), Judgement::fatal);
}

TEST(Scenario, DelaysTooLongToAddUpHoldAtTheLimitRatherThanWrapRound)
{
    // Both sums, 4000000000 and its negative, lie outside an int.
    const Scenario sheet("2000000000$$$tl$$$p\r2000000000$$$t$$$a\r-2000000000$$$tl$$$q\r-2000000000$$$t$$$b");
    EXPECT_THAT(
        sheet.talkDelays, ElementsAre(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
}

TEST(MessageText, TakesOnlyTheFirstTagOfEachKindWithAtMostOneDigit)
{
    // <Photo12> has two digits and stays as text, so <Photo3> is the first that counts and
    // <Photo4> is left alone. <Stamp> without a digit means 1, and the unclosed tag stays.
    const MessageText message("a<Photo12><Photo3>b<Photo4><Stamp><Photo");
    EXPECT_EQ(message.text, "a<Photo12>b<Photo4><Photo");
    EXPECT_EQ(message.photo, 3);
    EXPECT_EQ(message.stamp, 1);

    EXPECT_EQ(abridged("가나다", 3), "가나다");
    EXPECT_EQ(abridged("가나다라", 3), "가나다...");
    // The emoji takes two units, which makes four in all; cutting after the third would split it,
    // so it goes as a whole.
    EXPECT_EQ(abridged("가나😀", 3), "가나...");
}

} // namespace
} // namespace lumo
