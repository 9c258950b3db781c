/*
 * Turns a character's saved conversation into rows of a scrolling list, all at once in `rebuild`
 * or one by one as the talk goes on. A row is taken from those written ahead if its talk and reply
 * match, gets its time stamp, and reaches the scroller through `enter`. Photos and stamps may
 * first wait in `pendingPictures_`, until `_loop` or the next message or answer lets them in.
 * `setRise` halts scrolling while the reply panel needs room, and `_shift` gives it back.
 */
#include "story/talk/MessageLog.h"

#include "story/scenario/MessageText.h"

namespace lumo {
namespace {

struct Placement {
    double x;
    double gap;
    /// Kept free below the row while it is the newest.
    double roomBelow;
};

constexpr Placement characterPlacement{.x = -100, .gap = 10, .roomBelow = 16};
/// The wait bubble stands in the room below a reply.
constexpr Placement playerPlacement{.x = 150, .gap = 20, .roomBelow = 84};
constexpr double roomAboveFirstRow = 16;

/// Lengthens a list's container or mask to fill a tall display.
Clip& fittedToDisplay(Clip& list, const AppState& app)
{
    // This adds to the present height, so it must run just once for each list; a second call would
    // lengthen it again.
    Node& area = list.child("_area");
    area.setHeight(area.height() + app.extraHeight());
    return list;
}

} // namespace

MessageLog::MessageLog(const GameContext& game, Clip& screen, RowListener& listener)
    : game_(game)
    , listener_(listener)
    , _container(fittedToDisplay(screen.clip("_container"), game.app))
    , _masker(fittedToDisplay(screen.clip("_masker"), game.app))
{
}

void MessageLog::rebuild(CharNo c)
{
    c_ = c;
    // `newestMessage_` and `unread_` hold plain pointers to rows, so they are dropped before the
    // container is destroyed. The rows written ahead are matched by talk and not by character, so
    // they must go too, or another character's text could be entered.
    newestMessage_ = nullptr;
    unread_.clear();
    pendingPictures_.clear();
    foreseenMessage_ = {};
    foreseenReplies_.clear();
    myScroll.destroyContainer();
    // The rise is undone by a relative move, which brings the mask back; the container is then put
    // at its first height outright. `setRise` also stops the scroller, hence the `_start` at the
    // end.
    setRise(0);
    _container.setY(container_def_Y);

    const Conversation story = game_.save.conversation(c);
    // Messages and answers alternate: with 3 shown and 2 answered, the rows are message 1, answer
    // 1, message 2, answer 2, message 3.
    for (int talk = 1; talk <= std::max(story.shown(), story.answered()); ++talk) {
        if (talk <= story.shown())
            writeCharTxt(talk, Writing::rebuilt);
        if (talk <= story.answered())
            writeShuTxt(talk, Writing::rebuilt);
    }
    myScroll._start();
}

void MessageLog::writeCharTxt(int talk, Writing writing)
{
    // Pictures still waiting belong to an earlier message, so they go in first; otherwise they
    // would land below this text.
    enterPendingPictures();
    const std::optional<TimeStamp> stamp = game_.save.conversation(c_).messageStamp(talk);

    const MessageRows rows = messageRows(talk);
    rows.text->writeTimeStamp(stamp);
    enter(rows.text, Balloon::Speaker::character, writing);
    newestMessage_ = rows.text.get();

    if (rows.photo) {
        rows.photo->writeTimeStamp(stamp);
        addPicture(rows.photo, talk, writing);
    }
    if (rows.stamp) {
        rows.stamp->writeTimeStamp(stamp);
        addPicture(rows.stamp, talk, writing);
    }
}

void MessageLog::foreseeCharTxt(int talk)
{
    // Asking again for the same talk costs nothing until `messageRows` has taken the rows.
    if (foreseenMessage_.talk == talk)
        return;
    foreseenMessage_ = newMessageRows(talk);
    const MessageRows& rows = foreseenMessage_;
    rows.text->setX(characterPlacement.x);
    game_.stage.foresee(*rows.text, _container);
    // Such a photo or stamp is only ever entered live, which plays its entrance from the start.
    for (MessageRow* row : std::initializer_list<MessageRow*>{rows.photo.get(), rows.stamp.get()}) {
        if (!row)
            continue;
        row->setX(characterPlacement.x);
        foreseeComingPicture(*row);
    }
}

void MessageLog::foreseeComingPicture(MessageRow& row)
{
    game_.stage.foresee(row, _container);
    row.poseAsItComesIn();
    game_.stage.foresee(row, _container);
}

MessageLog::MessageRows MessageLog::messageRows(int talk)
{
    // What was written ahead is given up here whether it matches or not, so a row object is not
    // entered twice and a stale one does not linger.
    MessageRows foreseen = std::exchange(foreseenMessage_, {});
    return foreseen.talk == talk ? foreseen : newMessageRows(talk);
}

MessageLog::MessageRows MessageLog::newMessageRows(int talk) const
{
    const MessageText message(game_.tables.messageAsPlayed(c_, talk));
    MessageRows rows;
    rows.talk = talk;
    rows.text = std::make_shared<TalkBox_C>(rowContext());
    rows.text->writeText(message.text);
    if (message.photo) {
        rows.photo = std::make_shared<talkBoxPhoto>(rowContext());
        rows.photo->setPhoto(*message.photo);
    }
    if (message.stamp) {
        rows.stamp = std::make_shared<talkBoxStamp>(rowContext());
        rows.stamp->setStamp(*message.stamp);
    }
    return rows;
}

void MessageLog::foreseeShuTxt(int talk, int offered)
{
    if (foreseenReplyTalk_ == talk && std::ssize(foreseenReplies_) == offered)
        return;
    foreseenReplyTalk_ = talk;
    foreseenReplies_.clear();
    for (int reply = 1; reply <= offered; ++reply) {
        auto& row = foreseenReplies_.emplace_back(newPlayerRow(talk, reply));
        row->setX(playerPlacement.x);
        game_.stage.foresee(*row, _container);
    }
}

std::shared_ptr<TalkBox_S> MessageLog::playerRow(int talk, int reply)
{
    std::vector<std::shared_ptr<TalkBox_S>> foreseen = std::exchange(foreseenReplies_, {});
    // Replies count from 1, so reply 2 is at index 1. A number outside the rows written ahead gets
    // a new row, and the answers not chosen are released on return.
    if (foreseenReplyTalk_ == talk && reply >= 1 && reply <= std::ssize(foreseen))
        return foreseen[static_cast<std::size_t>(reply - 1)];
    return newPlayerRow(talk, reply);
}

std::shared_ptr<TalkBox_S> MessageLog::newPlayerRow(int talk, int reply) const
{
    auto row = std::make_shared<TalkBox_S>(rowContext());
    row->writeText(game_.tables.shuMasta(c_, talk, reply));
    return row;
}

void MessageLog::writeShuTxt(int talk, Writing writing)
{
    enterPendingPictures();
    const Conversation story = game_.save.conversation(c_);
    const bool isLive = writing == Writing::live;

    const auto row = playerRow(talk, story.choice(talk));
    row->writeTimeStamp(story.answerStamp(talk), isLive ? TalkBox_S::Status::sent : TalkBox_S::Status::read);
    enter(row, Balloon::Speaker::player, writing);
    if (isLive)
        unread_.push_back(row.get());

    // A rebuilt log repeats the effect only if the fatal answer was given within the present
    // second; older ones come back without it.
    const bool isFatal = game_.tables.getHantei(c_, talk, story.choice(talk)) == Judgement::fatal;
    if (isFatal && (isLive || isThisSecond(story.answerStamp(talk))))
        row->effectCreate();
}

void MessageLog::kidoku()
{
    for (TalkBox_S* row : std::exchange(unread_, {}))
        row->setStatus(TalkBox_S::Status::read);
}

void MessageLog::_loop()
{
    // The wait is one second's worth of frames: at 30 fps, the 30th call lets the picture in. The
    // sound belongs to this path alone; a picture hurried in by a following row comes without it.
    if (hasPendingPicture() && ++pendingFrames_ >= game_.app.fps) {
        enterPendingPictures();
        game_.soundMaster.playSE("res");
    }
    myScroll.play_loop();
}

double MessageLog::riseToClear(double height) const
{
    const Node* newest = myScroll.lastItem();
    if (!newest)
        return 0;
    // With the mask's bottom at 800, the newest row's at 700 and 16 kept free, 84 is free, so a
    // height of 300 needs a rise of 216. A row beyond the mask makes this negative, and the rise
    // is then capped at the full height. `height` must not be negative, as `std::clamp` needs
    // ordered limits.
    const double free = _masker.localBounds().bottom() - newest->bounds().bottom() - myScroll.roomAtEnd;
    return std::clamp(height - free, 0.0, height);
}

void MessageLog::setRise(double rise)
{
    // The step is the old rise less the new one: going from 0 to 50 moves both by -50, which is
    // up. Repeating the same rise moves nothing, so this can be called on every frame.
    const Point step{0, std::exchange(rise_, rise) - rise};
    _container.moveBy(step);
    _masker.moveBy(step);
    // What has risen under the header can still be pulled down and read.
    myScroll.roomAtStart = roomAboveFirstRow + rise;
    myScroll._stop();
}

void MessageLog::_shift()
{
    myScroll.checkMySize();
    myScroll.OrderDepth(MyScroll::listEnd);
    myScroll.stopFling();
    myScroll._start();
}

// The stamp decides, not `writing`: a picture from the present second waits and then enters live
// even when the log is being rebuilt.
void MessageLog::addPicture(const std::shared_ptr<MessageRow>& row, int talk, Writing writing)
{
    // A picture that was sent this very second takes a moment longer than its text.
    if (isThisSecond(game_.save.conversation(c_).messageStamp(talk))) {
        pendingPictures_.push_back(row);
        // A message's photo and stamp share this count, so both enter on the same frame.
        pendingFrames_ = 0;
        // Meanwhile it is made ready, so that it comes in whole without holding up its frame.
        foreseeComingPicture(*row);
    } else {
        enter(row, Balloon::Speaker::character, writing);
    }
}

void MessageLog::enterPendingPictures()
{
    for (const auto& row : std::exchange(pendingPictures_, {}))
        enter(row, Balloon::Speaker::character, Writing::live);
}

void MessageLog::enter(const std::shared_ptr<MessageRow>& row, Balloon::Speaker speaker, Writing writing)
{
    const Placement& placement = speaker == Balloon::Speaker::player ? playerPlacement : characterPlacement;
    // The newest row's speaker sets the room at the end, so each entry replaces the value left by
    // the row before.
    myScroll.roomAtEnd = placement.roomBelow;
    myScroll._entry(row, row->height() + placement.gap, placement.x);
    myScroll.stopFling();
    if (writing == Writing::live) {
        // Its balloon is made ready as it will rest, before its entrance hides it, for the frame that first
        // shows it.
        game_.stage.foresee(*row, _container);
        row->playEntrance();
    }
}

bool MessageLog::isThisSecond(const std::optional<TimeStamp>& stamp) const
{
    // A missing stamp does not equal an actual time, so a row without one is not taken as just
    // sent.
    return stamp == getTimeStamp(game_.stage.clock());
}

} // namespace lumo
