/*
 * Opens the closing card by skipping a replayed ending and follows its animation to the point
 * where its buttons and its ad come in. The checks go by frame number, because the card answers
 * taps only once it has built up.
 */
#include "platform/core/Unicode.h"
#include "screens/endings/EndingTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct GameOverPopTest : EndingTest {
    void openCard(Ending ending, CharNo c = 1)
    {
        replay(ending, c);
        tap("skip_btn");
    }

    const AdSlots& ads() { return home().game.ads; }
};

TEST_F(GameOverPopTest, EachOpeningBuildsUpAfreshBeforeItsAdAndItsBackButton)
{
    const struct {
        CharNo c;
        Ending ending;
        const char* name;
        const char* label;
    } cases[]
        = {{1, Ending::bad2, "한도담편", "패배 엔딩２"}, {2, Ending::afterStory, "차세온편", "애프터 스토리"}};
    // Both cards are opened in the same game, so the second shows that nothing is left over from
    // the first: its build-up, ad and back button start again.
    for (const auto& [c, ending, name, label] : cases) {
        openCard(ending, c);
        waitForFrame("GameOverPop/end", 170);
        EXPECT_EQ(text("charname"), name);
        EXPECT_EQ(text("endmei"), label);
        EXPECT_EQ(text("titlename"), home().game.tables.getTitleName(c, ending));
        EXPECT_TRUE(isShown("GameOverPop/Stand_" + std::to_string(c)));
        // Neither ad runs while the card builds up. The large one starts with the back button's
        // arrival, and closing the card hands over to the footer ad.
        EXPECT_FALSE(ads().ad_450_375.is_start() || ads().ad_fotter.is_start());

        waitForFrame("GameOverPop/back_btn", 29);
        tap("GameOverPop/back_btn");
        EXPECT_TRUE(ads().ad_450_375.is_start());
        // A button beneath the ad could not be tapped, or the ad would be hit by mistake.
        for (const char* button : {"GameOverPop/back_btn", "review_btn", "tw_btn"})
            EXPECT_FALSE(node(button).overlaps(node("GameOverPop/ad"))) << button;

        closeTheCard();
        EXPECT_FALSE(ads().ad_450_375.is_start());
        EXPECT_TRUE(ads().ad_fotter.is_start());
    }
}

TEST_F(GameOverPopTest, ReviewAndShareAnswerOnceItIsBuiltUp)
{
    edition.apiHost = "api.test";
    openCard(Ending::bad2);
    const auto tapBoth = [this] {
        tap("review_btn");
        tap("tw_btn");
        return events(EventKind::open);
    };
    waitForFrame("GameOverPop/end", 170);
    // At frame 170 both buttons are still dead, and a single frame later both answer. The shared
    // text writes the ending's number with an ordinary 2, whereas the card's label has the
    // full-width form.
    EXPECT_THAT(tapBoth(), IsEmpty());
    frames(1);
    EXPECT_THAT(tapBoth(),
        ElementsAre(
            HasSubstr("/api_v1/review.php"), HasSubstr(percentEncode("한도담: 패배 엔딩2 : 둘째 실수"))));
}

} // namespace
} // namespace lumo
