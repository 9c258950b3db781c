/*
 * Plays the naming of the user through the real scene, first in the first run and then in the
 * pop-up that renames later. A test types or taps, reads the fields on the stage, and then looks
 * at the save. Two names are kept: the first run writes the same text to both, while the kana
 * keyboard changes one of them. Restarts show that a name was stored and not just displayed.
 */
#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(FirstName, IsAskedForUntilItHasOneToFiveLetters)
{
    Game game;
    game.start();
    game.passTutorial();
    game.chooseFirstPartner(1);
    EXPECT_EQ(game.text("simei"), "여름");

    // Each of these is refused: the pop-up keeps the trimmed text, and neither the saved name nor
    // the flag changes. The last one has six letters once its leading space is gone.
    for (const auto& [typed, left] : {std::pair{"", ""}, {"   ", ""}, {" 가나다라마바", "가나다라마바"}}) {
        game.retype(typed);
        game.tap("Prof_pop/yes_btn");
        game.wait(1);
        EXPECT_EQ(game.text("simei"), left);
        EXPECT_EQ(game.saveGame().lastName(), "여름");
        EXPECT_FALSE(game.saveGame().isSet(Flag::tutoFlg));
    }

    game.retype("  가나 다");
    // The last letter comes through the keyboard's composition and must still be part of the name.
    // Outer spaces are cut but the inner one counts, so 가나 다람 is exactly five.
    game.stage.keyboard().compose("람");
    game.tap("Prof_pop/yes_btn");
    game.frames(4);
    game.tap("Prof_pop/yes_btn");
    EXPECT_EQ(game.clip("movie2").currentFrame(), 6) << "a second tap must not start the title again";
    game.killAndRestart();
    EXPECT_EQ(game.saveGame().lastName(), "가나 다람");
    EXPECT_EQ(game.saveGame().fastName(), "가나 다람");
}

class Renaming : public testing::Test, public Game {
protected:
    Renaming()
    {
        playFirstRun(1, "ぱ름");
        open();
    }

    void open()
    {
        home().firstRun.openProfPop2([this] { ++acceptances; });
        wait(0.5);
        events();
    }
    NamePopUp& popUp() { return dynamic_cast<NamePopUp&>(node("Prof_pop2")); }

    int acceptances = 0;
};

TEST_F(Renaming, ClosesOnlyOnAnAcceptedNameAndOpensAgainWithIt)
{
    retype("");
    tap("exit_btn");
    // The tab button must do nothing while the pop-up is open, so the screen stays on the talk
    // list.
    tap("_fotter/btn1");
    wait(1);
    EXPECT_EQ(acceptances, 0);
    EXPECT_EQ(home().openScreen, OpenScreen::TALK_LIST);

    tap("simei");
    retype("노을 ");
    tap("exit_btn");
    waitUntilGone("Prof_pop2");
    EXPECT_EQ(acceptances, 1);
    EXPECT_EQ(home().game.tables.replaceName("AAAAA/BBBBB"), "노을/노을");
    open();
    EXPECT_EQ(text("simei"), "노을");
}

TEST_F(Renaming, TheKanaKeyboardWritesOneOfTheTwoNames)
{
    popUp()._lastChange();
    // 름 has no kana key, so only ぱ of the saved name is taken over.
    EXPECT_EQ(text("entry/name_txt"), "ぱ ");
    // In turn: ぱ becomes ば, ア is added, the keyboard changes to hiragana, き is added, and the mark
    // makes it ぎ.
    for (const char* key : {"fullup_btn", "OneLine/btn1", "kana_btn", "OneLine/btn2[2]", "fullup_btn"})
        tap(key);
    EXPECT_EQ(text("entry/name_txt"), "ば ア ぎ ");

    tap("decide_btn");
    tap("_checkDialog/no_btn");
    tap("delete_btn");
    tap("decide_btn");
    EXPECT_EQ(text("_checkDialog/name_txt"), "ばア");
    tap("_checkDialog/ok_btn");
    EXPECT_FALSE(isShown("Input_Pop"));
    EXPECT_EQ(text("simei"), "ばア");

    killAndRestart();
    EXPECT_EQ(saveGame().lastName(), "ばア");
    EXPECT_EQ(saveGame().fastName(), "ぱ름");
}

TEST_F(Renaming, TheKanaKeyboardRefusesAnEmptyNameASixthLetterAndADrag)
{
    popUp()._fastChange();
    events();
    tap("delete_btn");
    tap("decide_btn");
    EXPECT_FALSE(isShown("_checkDialog"));
    EXPECT_THAT(events(EventKind::sound), ElementsAre("CancelSound", "CancelSound"));

    for (int count = 0; count < 6; ++count)
        tap("OneLine/btn5");
    EXPECT_EQ(events(EventKind::sound).back(), "BadSound");
    EXPECT_EQ(text("entry/name_txt"), "オ オ オ オ オ ");

    tap("delete_btn");
    const Point key = node("OneLine/btn1").stageBounds().centre();
    stage.pointer().press(key);
    for (double y = key.y; y <= key.y + 60; y += 20)
        stage.pointer().move({key.x, y});
    stage.pointer().release({key.x, key.y + 60});
    EXPECT_EQ(text("entry/name_txt"), "オ オ オ オ ");
}

} // namespace
} // namespace lumo
