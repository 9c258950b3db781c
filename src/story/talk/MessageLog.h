#pragma once

#include "frame/MyScroll.h"
#include "story/talk/TalkBoxes.h"

namespace lumo {

/// The talk screen's scrolling list of rows. It shows what the save says, and never changes it.
class MessageLog {
public:
    /// Whether a row is news, or is written again from the save.
    enum class Writing { live, rebuilt };

    MessageLog(const GameContext& game, Clip& screen, RowListener& listener);

    /// Empties it, and writes every message shown and every answer given in that character's story.
    void rebuild(CharNo c);
    /// Adds the character's message of that talk, and the photo or stamp that follows it.
    void writeCharTxt(int talk, Writing writing);
    /// Writes the character's message of that talk ahead of its coming, and has its balloon made ready, so
    /// that it is whole on the frame that it comes in.
    void foreseeCharTxt(int talk);
    /// Writes each of the first `offered` answers to that talk ahead, as `foreseeCharTxt` does.
    void foreseeShuTxt(int talk, int offered);
    /// Adds the player's (shu) answer to that talk.
    void writeShuTxt(int talk, Writing writing);
    /// Marks the player's replies as read (kidoku).
    void kidoku();
    /// One frame: a picture that is on its way, and the scroller.
    void _loop();

    /// Whether a photo or stamp is still to follow the newest message.
    bool hasPendingPicture() const { return !pendingPictures_.empty(); }
    /// Null before the first message.
    TalkBox_C* newestMessage() const { return newestMessage_; }
    Clip& container() const { return _container; }

    /// How far the log must rise to keep its newest row clear of something that high. A short log rises
    /// less, or not at all, so that its first rows stay in view.
    double riseToClear(double height) const;
    /// Holds the log and its mask that far above their place; it cannot be scrolled until `_shift`.
    void setRise(double rise);
    /// Measures the log again, shows its end and lets it be scrolled.
    void _shift();

private:
    /// A message's rows: its text, and the photo or stamp that follows it.
    struct MessageRows {
        int talk = 0;
        std::shared_ptr<TalkBox_C> text;
        std::shared_ptr<talkBoxPhoto> photo;
        std::shared_ptr<talkBoxStamp> stamp;
    };
    /// The ones written ahead for that talk, or new ones.
    MessageRows messageRows(int talk);
    MessageRows newMessageRows(int talk) const;
    /// The one written ahead for that answer, or a new one.
    std::shared_ptr<TalkBox_S> playerRow(int talk, int reply);
    std::shared_ptr<TalkBox_S> newPlayerRow(int talk, int reply) const;
    /// Has a photo's or a stamp's pictures made as it rests, and as it first shows, where a stamp is still
    /// small; it is left posed as it comes in.
    void foreseeComingPicture(MessageRow& row);
    void addPicture(const std::shared_ptr<MessageRow>& row, int talk, Writing writing);
    void enterPendingPictures();
    void enter(const std::shared_ptr<MessageRow>& row, Balloon::Speaker speaker, Writing writing);
    bool isThisSecond(const std::optional<TimeStamp>& stamp) const;
    RowContext rowContext() const { return {game_, myScroll, listener_, c_}; }

    const GameContext& game_;
    RowListener& listener_;
    Clip& _container;
    Node& _masker;
    const double container_def_Y = _container.y();
    MyScroll myScroll{_container};
    CharNo c_ = 0;
    double rise_ = 0;
    TalkBox_C* newestMessage_ = nullptr;
    std::vector<TalkBox_S*> unread_;
    std::vector<std::shared_ptr<MessageRow>> pendingPictures_;
    /// The message written ahead; of no talk when there is none.
    MessageRows foreseenMessage_;
    /// The answers written ahead, by reply from the first, and their talk.
    std::vector<std::shared_ptr<TalkBox_S>> foreseenReplies_;
    int foreseenReplyTalk_ = 0;
    int pendingFrames_ = 0;
};

} // namespace lumo
