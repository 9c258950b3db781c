#pragma once

#include "story/rules/Rules.h"
#include "story/talk/BranchWarning.h"
#include "story/talk/GaugeDisplay.h"
#include "story/talk/InputButton.h"
#include "story/talk/PointGauge.h"
#include "story/talk/ReplyPanel.h"
#include "story/talk/ReplyWait.h"

namespace lumo {

/// The chat with one character, where the game is played. One screen serves every character in turn. Where
/// the story stands is read from the save; this class decides what follows from it and tells the parts.
class TalkScene : public Clip {
public:
    class Owner : public RowListener {
    public:
        /// Whether there is news elsewhere than in this character's talk.
        virtual bool isDispTalkSceneBadge(CharNo c) const = 0;
        /// The screen is to be taken away.
        virtual void onCloseTweenMotion() = 0;
        /// The gauge has shown what an answer was worth.
        virtual void onJudgementShown() = 0;
        /// Ends the story with the ending that it has earned.
        virtual void setGameOver2(CharNo c) = 0;
        /// Plays the ending of a story that is over.
        virtual void setEnding(CharNo c, Ending ending) = 0;
        /// Asks whether the story shall start over.
        virtual void reset_check(CharNo c) = 0;
    };

    TalkScene(const GameContext& game, Rules& rules, Owner& owner);

    /// Opens a character's talk; any other number changes nothing.
    void _start(CharNo c);
    void _loop();
    /// Leaves the screen, whatever it is in the middle of.
    void _back();
    /// Hides it, once it has slid away.
    void putAway();
    /// Stops all that would run on by itself, and takes no more taps until the next `_start`.
    void _remove();

    /// The character shown; -1 before the first opening.
    CharNo loadingNo() const { return loadingNo_; }
    void writeHeaderName(std::string_view name);

private:
    Conversation story() const { return game_.save.conversation(loadingNo_); }
    /// Whether it is the character's turn.
    bool isWaiting() const { return story().answered() >= story().shown(); }
    void _load(CharNo c);

    /// Marks the reply read, and shows the next message, when their times have come.
    void hensin_check();
    /// Shows the next message; false when the story has none left.
    bool nextTalk();
    void warnOfFatalReply();
    void stepGameOverWait();
    void refreshInputButton();

    void onBackBtn();
    void onInputBtn();
    void onSelect(int reply);
    void _toEnding();
    void _toRetry();
    void _reset();
    void closePanel();
    void gaugeUpEnd();

    const GameContext& game_;
    Rules& rules_;
    Owner& owner_;
    CharNo loadingNo_ = -1;
    /// Frames since the answer that ended the story; nothing unless its ending is about to start.
    std::optional<int> gemeOverCnt;

    InputButton inputButton_{clip("_menu/input_btn")};
    Node& _noticeMC = child("_header/back_btn/_noticeMC");
    PointGauge& point_gauge;
    MessageLog log_;
    ReplyWait wait_;
    ReplyPanel panel_;
    GaugeDisplay gaugeDisplay_;
    BranchWarning warning_;
};

} // namespace lumo
