#pragma once

#include "frame/Characters.h"
#include "frame/save/TimeStamp.h"

namespace lumo {

/// How far a character's story has come, with the stored numbers.
enum class StoryState {
    playing = 0,
    /// A fatal answer was given, and its ending has not started.
    fatal = 1,
    /// The ending has been played.
    ended = 2,
    /// Every talk is answered, and the ending has not started.
    cleared = 3,
};

/// One character's part of the save data. It is a view: it always reads what is there now, and it never
/// flushes. Messages and answers count from 1; times are milliseconds on the game clock.
class Conversation {
public:
    /// Whether the first message has ever been sent; a reset keeps this.
    bool isStarted() const;
    void markStarted();
    /// Whether the talk screen has been opened since the story began.
    bool isVisited() const;
    void markVisited();

    /// The number of the character's messages shown.
    int shown() const;
    void setShown(int count);
    /// The number of the player's answers.
    int answered() const;
    void setAnswered(int count);
    /// The reply, 1 to 3, given as that answer; 0 for none.
    int choice(int answer) const;
    void setChoice(int answer, int reply);

    std::optional<TimeStamp> messageStamp(int message) const;
    void setMessageStamp(int message, const TimeStamp& stamp);
    std::optional<TimeStamp> answerStamp(int answer) const;
    void setAnswerStamp(int answer, const TimeStamp& stamp);

    /// When the answer whose reply is pending was sent; 0 for none.
    double answeredAt() const;
    void setAnsweredAt(double time);
    /// When the next message arrived, while it is unread; 0 for none.
    double arrivedAt() const;
    void setArrivedAt(double time);

    /// The heart meter.
    int points() const;
    void setPoints(int points);
    StoryState state() const;
    void setState(StoryState state);
    /// The number of messages shown when the fatal answer was given.
    int fatalTalk() const;
    void setFatalTalk(int talk);
    bool hasSeen(Ending ending) const;
    void markSeen(Ending ending);

    bool awaitsPlayer() const { return shown() == answered() + 1; }
    /// The next message has arrived and has not been shown.
    bool hasUnread() const { return arrivedAt() > answeredAt(); }
    /// The player has answered, and the next message has not arrived.
    bool awaitsReply() const { return answeredAt() != 0 && !hasUnread() && !awaitsPlayer(); }
    /// There is something to read or to answer: what the badges count.
    bool needsAttention() const { return arrivedAt() > 0 || answered() < shown(); }
    bool isOver() const { return state() == StoryState::ended || state() == StoryState::cleared; }

private:
    friend class SaveGame;

    Conversation(Value& data, CharNo c, int startingPoints)
        : data_(&data)
        , c_(c)
        , startingPoints_(startingPoints)
    {
    }

    /// Goes back to the first-run values, except that it stays started and keeps its endings.
    void reset();
    const Value& read(std::string_view key) const { return (*data_)[key][c_]; }
    Value& write(std::string_view key) { return data_->slot(key).slot(c_); }

    Value* data_;
    CharNo c_;
    int startingPoints_;
};

} // namespace lumo
