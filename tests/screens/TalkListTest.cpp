/*
 * Plays short conversations against the home scene and checks the talk list: its rows, previews,
 * badges, dates and banners, and how a damaged save is repaired on loading. Answers go straight to
 * the reply engine, simulated time is passed until the next message arrives, and the texts on
 * screen are then read. The repair tests restart the game with a function that edits the stored
 * data before it is loaded.
 */
#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct TalkListTest : testing::Test, Game {
    TalkListTest() { startAtHome(); }

    /// Reads the unread message and answers it, leaving the talk screen out of it.
    void answer(CharNo c, int reply)
    {
        ReplyEngine& engine = home().rules.engine;
        // The message is marked as read before its answer is recorded, and only then is the engine
        // told to see to new messages.
        engine.notify_readed(c);
        engine.recordAnswer(c, reply);
        engine.notify_new_msg(c);
    }

    /// Character 1's third message stands unread above character 2's first.
    void playToThirdMessage()
    {
        // The second message arrives within 31 seconds of the first answer. After the second
        // answer, character 2's opening message comes within a second and character 1's third
        // message within 19.
        answer(1, 1);
        wait(31);
        answer(1, 1);
        wait(19);
    }

    std::vector<std::string> previews()
    {
        std::vector<std::string> texts;
        // Rows are addressed from 1, from the top of the list downwards.
        for (std::size_t row = 1; row <= findAll("ListMC").size(); ++row)
            texts.push_back(text("ListMC[" + std::to_string(row) + "]/naiyou_txt"));
        return texts;
    }
};

TEST_F(TalkListTest, RowsOrderAndBadgesFollowTheConversations)
{
    EXPECT_THAT(previews(), ElementsAre("안녕 여름 씨"));
    EXPECT_EQ(text("btn2/in_txt"), "1");
    answer(1, 2);
    // Once answered, a row previews the player's own reply, and its badge goes.
    EXPECT_THAT(previews(), ElementsAre("보통 하나"));
    EXPECT_FALSE(isShown("_badge"));

    wait(31);
    EXPECT_THAT(previews(), ElementsAre("사진 나"));
    EXPECT_TRUE(isShown("ListMC/_badge"));
    answer(1, 1);
    wait(1);
    EXPECT_THAT(previews(), ElementsAre("처음 뵙겠습니다", "최고 둘"));

    wait(18);
    // The row with the latest arrival moves to the top. Its preview keeps 13 characters, counting
    // the line break and the spaces, and then adds three dots.
    EXPECT_THAT(previews(), ElementsAre("스탬프 가\r열네 글자가 ...", "처음 뵙겠습니다"));
    EXPECT_EQ(text("btn2/in_txt"), "2");
    EXPECT_EQ(text("btn3/in_txt"), "2");
}

TEST_F(TalkListTest, AnItemOfAnotherDayShowsItsDate)
{
    answer(1, 1);
    wait(31);
    EXPECT_EQ(text("time_txt"), "12:00");
    away(24 * 3600);
    restartAtHome();
    // The same arrival shows a time on its own day and a date once a day has gone by.
    EXPECT_EQ(text("time_txt"), "7/10");
}

TEST_F(TalkListTest, RepairsCountersThatHaveDriftedAndAnUnstampedArrival)
{
    playToThirdMessage();
    // The save claims that nothing has been shown, and the third arrival has lost its stamp. After
    // loading, the conversation stands at its first message again.
    restartAtHome([](Value& data) {
        data.slot("shSinkoudoArray").slot(1) = 0;
        data.slot("ch_sinkoudo_tsArray").slot(1).slot(3) = "";
    });
    EXPECT_EQ(saveGame().conversation(1).shown(), 0);
    EXPECT_THAT(previews(), Contains("안녕 여름 씨"));
}

TEST_F(TalkListTest, StartsAStoryWithAHoleInItsStampsOver)
{
    playToThirdMessage();
    // A number replaces the whole list of stamps for character 1, so none can be read. That story
    // starts over and its posts go, while character 2's message stays in the list.
    restartAtHome([](Value& data) { data.slot("ch_sinkoudo_tsArray").slot(1) = 7; });
    EXPECT_EQ(saveGame().conversation(1).answered(), 0);
    EXPECT_THAT(saveGame().posts(), IsEmpty());
    EXPECT_THAT(previews(), testing::UnorderedElementsAre("안녕 여름 씨", "처음 뵙겠습니다"));
}

TEST_F(TalkListTest, RebuildsAnOrderThatLacksAStartedCharacter)
{
    playToThirdMessage();
    restartAtHome([](Value& data) {
        // This order lacks character 1, whose story has begun, and holds 99, which is no
        // character. The other array gets an eighth entry that repeats 4. Loading must show both
        // started conversations and bring the line order back to seven entries.
        data.slot("talkOrderArray") = Value::Array{0, 2, 99, 4, 5, 6, 3};
        data.slot("lineOrderArray").slot(7) = 4;
    });
    EXPECT_EQ(previews().size(), 2U);
    EXPECT_EQ(save()["lineOrderArray"], Value(Value::Array{1, 2, 3, 4, 5, 6, 0}));
}

TEST_F(TalkListTest, ASlowPressOrADragOpensNothing)
{
    const Point row = node("ListMC").stageBounds().centre();
    stage.pointer().press(row);
    // Holding for seven frames is too long for a tap, and the 51 units of movement below make the
    // second press a drag. Neither may leave the list.
    frames(7);
    stage.pointer().release(row);
    stage.pointer().press(row);
    stage.pointer().move({row.x, row.y + 51});
    stage.pointer().release({row.x, row.y + 51});
    EXPECT_EQ(home().openScreen, OpenScreen::TALK_LIST);

    wait(2);
    tap("ListMC");
    EXPECT_EQ(home().openScreen, OpenScreen::TALK_GAMEN);
    tap("btn4");
    EXPECT_EQ(home().openScreen, OpenScreen::TALK_GAMEN) << "the footer answered under the sliding talk screen";
}

TEST_F(TalkListTest, ABannerAnnouncesWhatArrivesWhileAnotherTabIsOpen)
{
    answer(1, 1);
    wait(31);
    // The second message has arrived by now, but no banner shows while the talk list itself is
    // open.
    EXPECT_FALSE(isShown("InfoPop"));

    answer(1, 1);
    tap("btn4");
    events();
    frames(1);
    EXPECT_EQ(text("InfoPop/msg_text"), "DJ 세온 : 처음 뵙겠습니다");
    EXPECT_THAT(events(EventKind::sound), ElementsAre("tutiSound"));
    // After 80 frames the banner stands in place. Another 32 bring it to half its opacity, so the
    // fade takes about 64 frames and the rest fits into the 34 allowed below.
    frames(16 + 64);
    EXPECT_EQ(node("InfoPop").position(), (Point{320, 0}));
    frames(32);
    EXPECT_NEAR(node("InfoPop").alpha(), 0.5, 0.04);
    waitUntilGone("InfoPop", 34);

    // Further announcements wait their turn: first the timeline notice, which has no icon, then
    // the message. The banner cuts its text after 15 characters, two more than the list does.
    waitFor("InfoPop");
    EXPECT_EQ(text("InfoPop/msg_text"), "새벽빵 도담님의 타임라인이 갱신되었습니다.");
    EXPECT_FALSE(isShown("InfoPop/_icon"));
    waitFor("InfoPop/_icon");
    EXPECT_EQ(text("InfoPop/msg_text"), "새벽빵 도담 : 스탬프 가\r열네 글자가 넘는...");
}

} // namespace
} // namespace lumo
