/*
 * Turns judged replies into heart points and works out from the save whether a story is cleared,
 * lost or ended, and with which ending. Nothing is cached: each question reads the conversation
 * afresh, and each change ends in a flush. The two checks may move the state on, while getEndingNo
 * only reads and can be asked again.
 */
#include "story/rules/StoryOutcome.h"

#include <algorithm>

namespace lumo {
namespace {

/// How full the meter must be for the happy ending.
constexpr std::int64_t happyPercent = 90;

} // namespace

int StoryOutcome::pointsFor(Judgement judgement)
{
    switch (judgement) {
    case Judgement::bad:
        return Tables::ADD_POINT_BAD;
    case Judgement::ok:
        return Tables::ADD_POINT_OK;
    case Judgement::best:
        return Tables::ADD_POINT_BEST;
    default:
        return 0;
    }
}

void StoryOutcome::getExp(CharNo c, int points)
{
    Conversation talk = save_.conversation(c);
    // What goes past either end is lost: with 10 talks the maximum is 400, so 395 + 20 gives 400
    // and 5 - 10 gives 0.
    talk.setPoints(std::clamp(talk.points() + points, 0, tables_.getMeterMAX(c)));
    save_.flush();
}

bool StoryOutcome::checkGameClear(CharNo c)
{
    if (!isAllAnswered(c))
        return false;
    setState(c, StoryState::cleared);
    return true;
}

bool StoryOutcome::checkGameOver(CharNo c)
{
    Conversation talk = save_.conversation(c);
    // Before the first answer there is no judgement, and an empty optional differs from fatal, so
    // nothing is lost yet. getHantei would report fatal here.
    if (tables_.getGoTimingArray(c, talk.answered(), talk.choice(talk.answered())) != Judgement::fatal)
        return false;
    // A story is lost once: a late message must not bring its ending round again.
    if (talk.state() == StoryState::playing) {
        // Set before the state, so that the flush in setState covers both.
        talk.setFatalTalk(talk.shown());
        setState(c, StoryState::fatal);
    }
    return true;
}

Ending StoryOutcome::getEndingNo(CharNo c) const
{
    if (!isCharacter(c))
        return Ending::none;
    const Conversation talk = save_.conversation(c);
    if (!isAllAnswered(c))
        return tables_.getBadEndingNo(c, talk.answered());
    // In whole numbers, widened to 64 bits before multiplying: of a maximum of 400, 360 points are
    // enough (36000 >= 36000) and 359 are not.
    return std::int64_t{talk.points()} * 100 >= tables_.getMeterMAX(c) * happyPercent ? Ending::happy
                                                                                      : Ending::normal;
}

Ending StoryOutcome::endStory(CharNo c)
{
    setState(c, StoryState::ended);
    return getEndingNo(c);
}

bool StoryOutcome::markSeen(CharNo c, Ending ending)
{
    Conversation talk = save_.conversation(c);
    if (talk.hasSeen(ending))
        return false;
    talk.markSeen(ending);
    save_.flush();
    return true;
}

void StoryOutcome::setState(CharNo c, StoryState state)
{
    Conversation talk = save_.conversation(c);
    if (talk.state() == state)
        return;
    talk.setState(state);
    save_.flush();
}

} // namespace lumo
