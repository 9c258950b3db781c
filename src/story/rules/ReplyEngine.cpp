/*
 * Drives the conversations from their saved counters and times: henshin_check() runs once a frame,
 * send_hensin() records an arrival, notify_readed() counts it as shown, and recordAnswer() opens
 * the next wait. An arrival leaves the shown count alone, so the message waits at shown + 1 until
 * it is read. The set of first messages sent and the news flag live in the engine, not in the
 * save.
 */
#include "story/rules/ReplyEngine.h"

#include <utility>

namespace lumo {
namespace {

constexpr double HENSIN_INTERVAL = 10000;

} // namespace

void ReplyEngine::henshin_check()
{
    for (const CharNo c : allCharacters) {
        const Conversation talk = save_.conversation(c);
        if (talk.isOver())
            continue;
        if (!talk.isStarted()) {
            if (talk.shown() == 0 && unlocks_.startJouken(c))
                start(c);
        } else if (talk.shown() == 0) {
            // Reached on every frame until the first message is read, but firstMessageSent_ lets
            // it through only once, unless char_saisei() clears the entry.
            send_hensin(c, Arrival::firstMessage);
        } else {
            // Without this, an answer dated ahead of the clock would hold waited() at 0 until the
            // clock reached it.
            if (talk.awaitsReply())
                bringAnswerToNow(c);
            // The call to step() stands on the left so that it runs even when there is news
            // already.
            hasNews_ = posts_.step(c) || hasNews_;
            if (talk.awaitsReply() && waited(c) >= getHensinDelay(c))
                send_hensin(c);
        }
    }
    // News of several characters in one frame makes a single reload.
    if (std::exchange(hasNews_, false))
        listener_._reload();
}

void ReplyEngine::send_hensin(CharNo c, Arrival arrival)
{
    if (!isCharacter(c))
        return;
    // In the test below the insert comes last, so a first message refused on other grounds is not
    // marked as sent.
    Conversation talk = save_.conversation(c);
    // After a fatal answer the character says nothing more: the next thing to come is its ending.
    if (talk.state() == StoryState::fatal || talk.awaitsPlayer()
        || (arrival == Arrival::firstMessage && !firstMessageSent_.insert(c).second))
        return;

    hasNews_ = true;
    // An arrival is told by being later than the answer, even within the same step of the clock.
    talk.setArrivedAt(std::max(clock_.gsNowTime(), talk.answeredAt() + 1));
    talk.setMessageStamp(talk.shown() + 1, getTimeStamp(clock_.wall()));
    // This also flushes the arrival time and the stamp set above.
    notify_new_msg(c);
    if (listener_.onArrival(c))
        saveLastHensinTime();
}

void ReplyEngine::notify_new_msg(CharNo c)
{
    save_.moveToTopOfTalkOrder(c);
    save_.flush();
    listener_.onMovedToTop(c);
}

void ReplyEngine::recordAnswer(CharNo c, int reply)
{
    Conversation talk = save_.conversation(c);
    const int answer = talk.answered() + 1;
    talk.setAnsweredAt(clock_.gsNowTime());
    talk.setAnswered(answer);
    talk.setAnswerStamp(answer, getTimeStamp(clock_.wall()));
    talk.setChoice(answer, reply);
    save_.flush();
    posts_.expect(c);
}

void ReplyEngine::notify_readed(CharNo c)
{
    Conversation talk = save_.conversation(c);
    const int message = talk.shown() + 1;
    talk.setShown(message);
    // A message stamped on arrival keeps that time rather than the time of reading.
    if (!talk.messageStamp(message))
        talk.setMessageStamp(message, getTimeStamp(clock_.wall()));
    talk.setAnsweredAt(0);
    talk.setArrivedAt(0);
    save_.flush();
    listener_._reload();
}

void ReplyEngine::hurry(CharNo c)
{
    if (posts_.check_timeLine(c))
        tables_.setHensinDelayFull(c, posts_.timeLine_hosei(c));
    tables_.setHensinDelay(c, save_.conversation(c).shown());
}

void ReplyEngine::saveLastHensinTime()
{
    save_.setLastHensinTime(clock_.gsNowTime());
    save_.flush();
}

void ReplyEngine::char_saisei(CharNo c)
{
    if (!isCharacter(c))
        return;
    save_.resetConversation(c);
    // Lets send_hensin() send a first message again.
    firstMessageSent_.erase(c);
    save_.flush();
    tables_.setDeleateHensinDelay(c);
    tables_.setDeleateHensinDelayFull(c);
}

double ReplyEngine::getPushHensinDelay(CharNo c) const
{
    const double sinceLastArrival = std::max(0.0, clock_.since(save_.lastHensinTime()));
    // With the last arrival 4000 ms ago, 6000 ms are added; from 10000 ms on, nothing is.
    return getHensinDelayMax(c) + std::max(0.0, HENSIN_INTERVAL - sinceLastArrival);
}

void ReplyEngine::bringAnswerToNow(CharNo c)
{
    Conversation talk = save_.conversation(c);
    const double now = clock_.gsNowTime();
    if (talk.answeredAt() <= now)
        return;
    talk.setAnsweredAt(now);
    // An earlier arrival stays earlier than the answer, so it still reads as read.
    talk.setArrivedAt(std::min(talk.arrivedAt(), now));
    save_.flush();
}

void ReplyEngine::start(CharNo c)
{
    listener_.onUnlocked(c);
    send_hensin(c, Arrival::firstMessage);
    save_.conversation(c).markStarted();
    save_.flush();
}

} // namespace lumo
