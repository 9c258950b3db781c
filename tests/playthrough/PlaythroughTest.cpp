#include "players/Playthrough.h"
#include "app/Main.h"
#include "platform/display/TextField.h"

#include <map>

#include <gtest/gtest.h>

namespace lumo {
namespace {

/// A layout reports its ink with this much to spare.
constexpr double inkMargin = 2;

/// What is wrong with which field, and the first text that showed it.
using Faults = std::map<std::string, std::string>;

/// Spellings that no text may show, each with the standard one.
const std::map<std::string, std::string> misspellings{{"에프터", "애프터"}};

/// Notes each text on the screen that sticks out of its box or the display, has a letter that no font has, or
/// is misspelt.
void proofread(const Harness& game, Faults& faults)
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
            = [&](const std::string& fault) { faults.emplace(field->path() + " " + fault, field->text()); };
        if (field->layout().missingGlyphs() > 0)
            note("lacks a letter");
        for (const auto& [wrong, right] : misspellings) {
            if (field->text().find(wrong) != std::string::npos)
                note("writes " + wrong + " for " + right);
        }
        // A tight box may cut into the air between the lines, so it is the letters' own height that must fit.
        Rect letters = field->textBounds();
        const Rect ink = field->layout().inkBounds().grown(-inkMargin);
        letters.y += ink.y;
        letters.height = ink.height;
        if (!field->localBounds().grown(1).contains(letters))
            note("leaves its box");

        Rect box = field->stageMatrix().apply(letters);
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
    Faults faults;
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
    for (const auto& [fault, text] : faults)
        ADD_FAILURE() << fault << ": " << text;
}

} // namespace
} // namespace lumo
