/*
 * Reads and writes one character's slots in the shared save data, where each key holds an array
 * indexed by character number. Setters store what they are given; counters, times, points and
 * state are checked on reading instead, so an out-of-range number in the save turns into a
 * default.
 */
#include "frame/save/Conversation.h"

#include "frame/save/Keys.h"

namespace lumo {
namespace {

/// No counter can have run past the stamps that go with it, whatever a damaged save says.
int counter(const Value& value)
{
    // Accepts 0 to 100, the indexes of a stamp array. A stored 101 or -1 reads as 0 and is not cut
    // to the nearest bound.
    return key::within(value, 0, key::stampSlots - 1, 0);
}

} // namespace

bool Conversation::isStarted() const
{
    return read(key::started).toInt() == 1;
}

void Conversation::markStarted()
{
    write(key::started) = 1;
}

bool Conversation::isVisited() const
{
    return read(key::visited).toInt() != 0;
}

void Conversation::markVisited()
{
    write(key::visited) = 1;
}

int Conversation::shown() const
{
    return counter(read(key::shown));
}

void Conversation::setShown(int count)
{
    write(key::shown) = count;
}

int Conversation::answered() const
{
    return counter(read(key::answered));
}

void Conversation::setAnswered(int count)
{
    write(key::answered) = count;
}

int Conversation::choice(int answer) const
{
    return read(key::choices)[answer].toInt();
}

void Conversation::setChoice(int answer, int reply)
{
    write(key::choices).slot(answer) = reply;
}

std::optional<TimeStamp> Conversation::messageStamp(int message) const
{
    return TimeStamp::fromValue(read(key::messageStamps)[message]);
}

void Conversation::setMessageStamp(int message, const TimeStamp& stamp)
{
    write(key::messageStamps).slot(message) = stamp.toValue();
}

std::optional<TimeStamp> Conversation::answerStamp(int answer) const
{
    return TimeStamp::fromValue(read(key::answerStamps)[answer]);
}

void Conversation::setAnswerStamp(int answer, const TimeStamp& stamp)
{
    write(key::answerStamps).slot(answer) = stamp.toValue();
}

double Conversation::answeredAt() const
{
    return key::timeIn(read(key::answeredAt));
}

void Conversation::setAnsweredAt(double time)
{
    write(key::answeredAt) = time;
}

double Conversation::arrivedAt() const
{
    return key::timeIn(read(key::arrivedAt));
}

void Conversation::setArrivedAt(double time)
{
    write(key::arrivedAt) = time;
}

int Conversation::points() const
{
    const Value& stored = read(key::points);
    // With startingPoints_ at 50, 0 to 100 is accepted and 120 reads as 50. The type test comes
    // first, so a value that is no number gives the starting points and not whatever it would
    // convert to.
    return stored.isNumber() ? key::within(stored, 0, 2 * startingPoints_, startingPoints_) : startingPoints_;
}

void Conversation::setPoints(int points)
{
    write(key::points) = points;
}

StoryState Conversation::state() const
{
    // Casting before the check is well defined, because the enum's underlying type is int. A
    // stored 7 fails the range test and reads as playing.
    const auto stored = static_cast<StoryState>(read(key::state).toInt());
    return stored >= StoryState::playing && stored <= StoryState::cleared ? stored : StoryState::playing;
}

void Conversation::setState(StoryState state)
{
    write(key::state) = static_cast<int>(state);
}

int Conversation::fatalTalk() const
{
    return counter(read(key::fatalTalk));
}

void Conversation::setFatalTalk(int talk)
{
    write(key::fatalTalk) = talk;
}

bool Conversation::hasSeen(Ending ending) const
{
    return read(key::endingsSeen)[patternOf(ending)].toInt() == 1;
}

void Conversation::markSeen(Ending ending)
{
    write(key::endingsSeen).slot(patternOf(ending)) = 1;
}

void Conversation::reset()
{
    // The started and endingsSeen keys are absent from this list, which is how they outlive a
    // reset. Points restart from a value of their own below.
    for (const auto name : {key::shown, key::answered, key::answeredAt, key::arrivedAt, key::visited,
             key::fatalTalk, key::state, key::autoPlayed})
        write(name) = 0;
    setPoints(startingPoints_);
    // Whole arrays are replaced, so no stamp of the old story remains. Text is no object, so
    // TimeStamp::fromValue gives nothing for these slots.
    write(key::messageStamps) = Value::Array(key::stampSlots, "");
    write(key::answerStamps) = Value::Array(key::stampSlots, "");
    write(key::choices) = Value::Array(key::choiceSlots, 0);
}

} // namespace lumo
