#include "players/Playthrough.h"
#include "app/Main.h"
#include "platform/display/TextField.h"

#include <set>

#include <gmock/gmock.h>

namespace lumo {
namespace {

/// Notes each text on the screen that sticks out of its box or the display, or has a letter that no font has.
void proofread(const Harness& game, std::set<std::string>& faults)
{
    const Rect display = Rect{0, 0, Stage::width, Stage::height}.grown(0.5);
    for (const Node* node : game.shownNodes()) {
        const auto* field = dynamic_cast<const TextField*>(node);
        if (!field || field->text().empty())
            continue;
        double alpha = 1;
        bool isScrolled = false;
        bool isSliding = false;
        for (const Node* outer = field; outer; outer = outer->parent()) {
            alpha *= outer->alpha();
            isScrolled = isScrolled || outer->mask();
            isSliding = isSliding
                || (outer->x() != 0 && (outer->symbol() == "TalkScene" || outer->symbol() == "TalkList"));
        }
        const auto note
            = [&](const char* fault) { faults.insert(field->path() + " " + fault + ": " + field->text()); };
        if (field->layout().missingGlyphs() > 0)
            note("lacks a letter");
        if (!field->localBounds().grown(0.5).contains(field->textBounds()))
            note("leaves its box");

        Rect box = field->stageMatrix().apply(field->textBounds());
        if (isScrolled)
            box.y = box.height = 0;
        const bool isAtRest = alpha > 0.99 && !isSliding;
        if (isAtRest && box.x > -1000 && !display.contains(box))
            note("leaves the display");
    }
}

TEST(Playthrough, ReachesAllEndingsByTapsAloneAndEveryTextFits)
{
    Harness game;
    Player player(game);
    std::set<std::string> faults;
    const Handle reading = player.looks.connect([&](std::string_view) { proofread(game, faults); });

    for (const CharNo c : allCharacters) {
        playEveryEnding(player, c);
        game.events();
    }

    game.killAndRestart();
    EXPECT_EQ(game.main().save.lastName(), player.name);
    for (const CharNo c : allCharacters) {
        EXPECT_EQ(player.tables().check_endsu(c), 5) << "character " << c;
        EXPECT_TRUE(player.conversation(c).hasSeen(Ending::afterStory)) << "character " << c;
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace lumo
