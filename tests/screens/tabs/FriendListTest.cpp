/*
 * Drives the friend list tab by taps and checks its cards, its ending icons and the two pop-ups
 * that open from them. Endings are marked in the save first, and the tab is opened afterwards, so
 * that the cards are built from them. An icon leads to a confirmation and a heart to the gate of
 * the after story, and a yes in either plays an ending movie. Several tests tap while a pop-up is
 * still moving, because its buttons must then behave differently.
 */
#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <span>

namespace lumo {
namespace {

using enum Ending;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* heart = "FriendListMC/kakera_heart";

struct FriendListTest : testing::Test, Game {
    FriendListTest() { startAtHome(); }

    void markSeen(CharNo c, std::span<const Ending> endings)
    {
        for (const Ending ending : endings)
            saveGame().conversation(c).markSeen(ending);
    }

    /// Character 1 has all five endings, and character 2 all but the happy one.
    void openWithEndings()
    {
        markSeen(1, fragmentEndings);
        markSeen(2, std::array{bad1, bad2, bad3, normal});
        tap("_fotter/btn1");
        events();
    }

    void openGate(CharNo c)
    {
        // The bracket picks the heart by its place in the list, which matches the character number
        // here because the cards stand in that order.
        tap(std::string(heart) + "[" + std::to_string(c) + "]");
        wait(1);
    }

    std::vector<std::string> sounds() { return events(EventKind::sound); }
    const Tables& tables() { return home().game.tables; }
};

TEST_F(FriendListTest, ACardShowsTheSavedEndingsAfterARestart)
{
    markSeen(2, std::array{bad2, happy});
    saveGame().flush();
    restartAtHome();
    tap("_fotter/btn1");

    EXPECT_EQ(text("FriendListMC[2]/name_txt"), tables().getHandle(2));
    std::vector<int> iconFrames;
    for (const char* icon : {"end1", "end2", "end3", "end4", "end5"})
        iconFrames.push_back(clip("FriendListMC[2]").clip(icon).currentFrame());
    // The icons stand for bad1, bad2, bad3, normal and happy in this order, so the second and
    // fifth are lit, on frame 3.
    EXPECT_THAT(iconFrames, ElementsAre(1, 3, 1, 1, 3));
    // Fragments go by how many endings were seen, not by which: bad2 and happy light fragments 1
    // and 2, not 2 and 5.
    EXPECT_TRUE(isShown("kakera_2_1") && isShown("kakera_2_2"));
    EXPECT_FALSE(isShown("kakera_2_3") || isShown("kakera_2_5") || isShown("kakera_1_1"));
}

TEST_F(FriendListTest, TheStatusLineTellsOfTheHighestEndingOnlyWhileTheStoryIsEnded)
{
    // bad1 is marked after happy, yet happy must win, as the highest and not the latest ending
    // counts.
    markSeen(2, std::array{happy, bad1});
    for (const auto& [state, line] : {std::pair{StoryState::cleared, none}, {StoryState::ended, happy}}) {
        saveGame().conversation(2).setState(state);
        tap("_fotter/btn1");
        EXPECT_EQ(text("FriendListMC[2]/hitokoto_txt"), tables().getHitokoto(2, line));
        // Going to another tab makes the next round open the list anew, with the changed state.
        tap("_fotter/btn2");
    }
}

TEST_F(FriendListTest, OnlyAQuickTapOnAFaceOrALitIconOpensAnything)
{
    openWithEndings();
    // Character 2 lacks the happy ending, so this icon is unlit and must not react.
    tap("FriendListMC/end5[2]");
    const Point face = node("FriendListMC/_face[2]").stageBounds().centre();
    stage.pointer().press(face);
    // A press held for a quarter of a second no longer counts as a tap, even though the pointer
    // never moves.
    wait(0.25);
    stage.pointer().release(face);
    EXPECT_FALSE(isShown("kakunin_pop") || isShown("Profile_Pop"));
    EXPECT_THAT(sounds(), IsEmpty());

    tapAt(face);
    EXPECT_EQ(text("Profile_Pop/name_txt"), tables().nameWithAge(2));
}

TEST_F(FriendListTest, TheLastCardCanBeScrolledClearOfTheFooter)
{
    markSeen(6, std::array{happy});
    tap("_fotter/btn1");
    stage.pointer().press({320, 750});
    stage.pointer().move({320, 110});
    stage.pointer().release({320, 110});
    // The list may still be gliding after the release; the card's position is read only once it
    // has come to rest.
    wait(4);
    tapAt(findAll("FriendListMC/end5").back()->stageBounds().centre());
    EXPECT_TRUE(isShown("kakunin_pop/ED_6_5"));
}

TEST_F(FriendListTest, TheConfirmationFliesOutNamesTheEndingAndReplaysItOnce)
{
    openWithEndings();
    tap("FriendListMC/end4[2]");
    frames(2);
    EXPECT_FALSE(isShown("kakunin_pop/yes_btn"));
    waitFor("kakunin_pop/yes_btn", Stage::nominalFrameRate);
    EXPECT_EQ(node("kakunin_pop").position(), (Point{320, 320}));
    EXPECT_EQ(text("kakunin_pop/title_text"), tables().getCharName(2) + " : 노멀 엔딩");
    EXPECT_EQ(text("kakunin_pop/title_name"), "~" + tables().getTitleName(2, normal) + "~");

    events();
    tap("kakunin_pop/yes_btn");
    // The second tap falls on a pop-up that has already accepted; a second ClickSound would mean a
    // second replay.
    tap("kakunin_pop/yes_btn");
    EXPECT_THAT(sounds(), ElementsAre("ClickSound"));
    waitFor("EndingMovie/ED_2_4");
    EXPECT_FALSE(isShown("kakunin_pop"));
}

TEST_F(FriendListTest, ADeclinedConfirmationReplaysNothingEvenIfYesIsTappedAsItFades)
{
    openWithEndings();
    tap("FriendListMC/end1");
    waitFor("kakunin_pop/no_btn");
    tap("kakunin_pop/no_btn");
    // The pop-up is still fading here, so its yes button can be hit although the answer was given.
    tap("kakunin_pop/yes_btn");
    EXPECT_FALSE(untilShown("EndingMovie", 200));
    EXPECT_FALSE(isShown("kakunin_pop"));
}

TEST_F(FriendListTest, FiveFragmentsAndNotFourOpenTheAfterStory)
{
    openWithEndings();
    // Four endings leave the gate shut: the heart stands still, the notice is shown, and yes gives
    // only the refusal sound.
    openGate(2);
    EXPECT_EQ(text("kakera_pop/title_name"), "아직 개방되지 않았습니다.");
    EXPECT_TRUE(isShown("kakera_pop/kakera_2_4") && isShown("mikaihou_txt"));
    EXPECT_FALSE(isShown("ED_2_6") || clip("kakera_pop/kakera_heart").isPlaying());
    events();
    tap("kakera_pop/yes_btn");
    EXPECT_THAT(sounds(), ElementsAre("CancelSound"));
    EXPECT_FALSE(untilShown("EndingMovie", 200));
    tap("kakera_pop/no_btn");
    waitUntilGone("kakera_pop");

    openGate(1);
    EXPECT_EQ(text("kakera_pop/title_text"), tables().getCharName(1) + " : 애프터 스토리");
    EXPECT_TRUE(isShown("kakera_pop/ED_1_6") && clip("kakera_pop/kakera_heart").isPlaying());
    EXPECT_FALSE(isShown("kakera_pop/kakera_2_4") || isShown("mikaihou_txt"));
    tap("kakera_pop/yes_btn");
    waitFor("EndingMovie/ED_1_6");
}

TEST_F(FriendListTest, WhileTheGateFliesInItIgnoresYesAndObeysNo)
{
    openWithEndings();
    openGate(1);
    // Leaving the tab must not leave the gate ready for a yes.
    tap("_fotter/btn2");
    tap("_fotter/btn1");
    tap(heart);
    // Long enough for the gate to be on its way, but too short for it to arrive.
    wait(0.3);
    events();
    tap("kakera_pop/yes_btn");
    EXPECT_THAT(sounds(), IsEmpty());
    tap("kakera_pop/no_btn");
    wait(1);
    EXPECT_FALSE(isShown("kakera_pop"));
    EXPECT_FALSE(untilShown("EndingMovie", 200));
}

TEST_F(FriendListTest, LeavingTheTabClosesBothPopUpsInFlight)
{
    openWithEndings();
    tap("FriendListMC/end5");
    tap(heart);
    // Without both pop-ups in flight the checks below would pass while proving nothing.
    ASSERT_TRUE(isShown("kakunin_pop") && isShown("kakera_pop"));
    tap("_fotter/btn2");
    tap("_fotter/btn1");
    wait(1);
    EXPECT_FALSE(isShown("kakunin_pop") || isShown("kakera_pop"));

    openGate(1);
    // A movement left over from the interrupted flight would leave the gate somewhere else.
    EXPECT_EQ(node("kakera_pop").position(), (Point{315, 170}));
    tapAt({45, 200});
    EXPECT_FALSE(isShown("Profile_Pop")) << "the backdrop takes the taps meant for the cards";
}

} // namespace
} // namespace lumo
