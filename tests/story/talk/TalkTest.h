#pragma once

#include "app/GameScene.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {

/// Plays the short stories through the talk screen, by taps.
struct TalkTest : testing::Test, Game {
    /// A slide of the panel, with the frame on which it settles.
    static constexpr int slideFrames = 7;

    explicit TalkTest(const Game::Setup& setup = shortStories())
        : Game(setup)
    {
        startAtHome();
    }

    Conversation story(CharNo c = 1) { return saveGame().conversation(c); }
    std::vector<std::string> sounds() { return events(EventKind::sound); }

    /// Taps the character's row, waits for the slide, and closes the profile card of a first visit.
    void openTalk(CharNo c = 1)
    {
        closeInterstitial();
        tap(listRow(c));
        wait(0.6);
        if (isShown("Profile_Pop")) {
            tap("Profile_Pop");
            waitUntilGone("Profile_Pop");
        }
    }

    /// The character's row of the talk list.
    std::string listRow(CharNo c = 1)
    {
        int place = 1;
        while (saveGame().talkOrder(place) != c)
            ++place;
        return "ListMC[" + std::to_string(place) + "]";
    }

    void leaveTalk()
    {
        tap("TalkScene/back_btn");
        waitUntilGone("TalkScene", 32);
        closeInterstitial();
    }

    void togglePanel()
    {
        tap("input_btn");
        frames(slideFrames);
    }

    void answer(int reply)
    {
        togglePanel();
        tap("_select" + std::to_string(reply));
    }

    void waitOutJudgement() { wait(4); }

    void waitForMessage(CharNo c = 1)
    {
        ASSERT_TRUE(until([&] { return story(c).awaitsPlayer(); }, 100 * Stage::nominalFrameRate));
    }

    /// Gives each reply, and waits until the next one can be given.
    void play(std::initializer_list<int> replies, CharNo c = 1)
    {
        for (const int reply : replies) {
            answer(reply);
            waitOutJudgement();
            waitForMessage(c);
            wait(1);
        }
    }

    /// Every row of the log, in view or not: its text, or the name of its picture.
    std::vector<std::string> log()
    {
        std::vector<std::string> rows;
        for (const auto& child : clip("TalkScene/_container").children()) {
            const auto* row = dynamic_cast<const MessageRow*>(child.get());
            if (!row)
                continue;
            if (row->find("talk_txt"))
                rows.push_back(row->textField("talk_txt").text());
            for (const char* holder : {"photoContainer/photo", "stampContainer"}) {
                if (row->find(holder))
                    rows.push_back(row->clip(holder).children().front()->symbol());
            }
        }
        return rows;
    }
};

} // namespace lumo
