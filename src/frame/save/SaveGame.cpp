/*
 * Gives typed access to the one Value tree that the save store owns, checking or replacing
 * doubtful values as they are read. Story progress is reached through Conversation views onto that
 * same tree, so a change made through a view is seen here at once. Most setters change memory only
 * and leave the flush to the caller; writeFirstRunValues, setOnce and the two switches flush by
 * themselves.
 */
#include "frame/save/SaveGame.h"

#include "frame/save/Keys.h"
#include "store/MyFileObject.h"

namespace lumo {
namespace {

// Arrays are indexed by the character number itself, so they need one slot more than there are
// characters.
constexpr int characterSlots = CHAR_NUM + 1;

// The list must stay in the order of the Flag enumerators, since the enumerator's number is the
// index: soundNg is 3 and picks the fourth key. The views stay valid after the return because they
// point at string literals.
std::string_view keyOf(Flag flag)
{
    constexpr std::array keys{"ini", "review", "pushFlg", "soundNg", "fastTalkin", "fastHensin", "tutEnd",
        "pushNg", "install", "tutoFlg", "firstTalkSceneFlg"};
    return keys.at(static_cast<std::size_t>(flag));
}

Value filled(int length, const Value& element)
{
    return Value::Array(static_cast<std::size_t>(length), element);
}

/// Slot 0 is left unset.
Value::Array firstTalkOrder()
{
    Value::Array order(1);
    order.insert(order.end(), allCharacters.begin(), allCharacters.end());
    return order;
}

std::string nameOrDefault(const Value& name)
{
    // The test is for the type alone: a stored string is returned as it is, even an empty one.
    return name.as<std::string>() ? name.toText() : defName;
}

} // namespace

bool SaveGame::flush()
{
    return so_.flush();
}

void SaveGame::writeFirstRunValues()
{
    set(Flag::ini);
    // These flags and the names are overwritten even when present, unlike the values that go
    // through provide. The flags not listed here keep what they hold.
    for (const Flag flag :
        {Flag::review, Flag::pushFlg, Flag::soundNg, Flag::fastTalkin, Flag::fastHensin, Flag::tutEnd})
        set(flag, false);
    setLastName(defName);
    setFastName(defName);

    const auto provide = [this](std::string_view name, Value value) {
        if (data()[name].isNothing())
            data().slot(name) = std::move(value);
    };
    for (const auto name : {key::lineOrder, key::started, key::visited, key::shown, key::answered,
             key::answeredAt, key::arrivedAt, key::fatalTalk, key::state, key::autoPlayed})
        provide(name, filled(characterSlots, 0));
    provide(key::answerStamps, filled(characterSlots, filled(key::stampSlots, "")));
    // Null here and text in the answer stamps both read as no stamp, because neither is an object.
    provide(key::messageStamps, filled(characterSlots, filled(key::stampSlots, nullptr)));
    provide(key::choices, filled(characterSlots, filled(key::choiceSlots, 0)));
    provide(key::endingsSeen, filled(characterSlots, filled(key::endingSlots, 0)));
    Value points = filled(characterSlots, 0);
    // This is the same halving as in conversation, so the stored points agree with the view's
    // starting points. A maximum of 100 gives 50.
    for (const CharNo c : allCharacters)
        points.slot(c) = meterMax_(c) / 2;
    provide(key::points, points);
    provide(key::talkOrder, firstTalkOrder());
    provide(key::posts, Value::Array());
    provide(key::unseenPosts, 0);
    flush();
}

bool SaveGame::isSet(Flag flag) const
{
    // A stored 2 therefore counts as set for review but as not set for soundNg.
    const int stored = data()[keyOf(flag)].toInt();
    // The two switches are off only at exactly 1.
    return flag == Flag::soundNg || flag == Flag::pushNg ? stored == 1 : stored > 0;
}

void SaveGame::set(Flag flag, bool value)
{
    data().slot(keyOf(flag)) = value ? 1 : 0;
}

bool SaveGame::setOnce(Flag flag)
{
    if (isSet(flag))
        return false;
    set(flag);
    flush();
    return true;
}

std::string SaveGame::lastName() const
{
    return nameOrDefault(data()[key::lastName]);
}

void SaveGame::setLastName(const std::string& name)
{
    data().slot(key::lastName) = name;
}

std::string SaveGame::fastName() const
{
    return nameOrDefault(data()[key::fastName]);
}

void SaveGame::setFastName(const std::string& name)
{
    data().slot(key::fastName) = name;
}

Conversation SaveGame::conversation(CharNo c) const
{
    // The number is checked before it reaches meterMax_ or becomes an array index.
    if (!isCharacter(c))
        throw std::out_of_range("no character " + std::to_string(c));
    return {data(), c, meterMax_(c) / 2};
}

void SaveGame::resetConversation(CharNo c)
{
    // This throws for a bad number before any post is removed.
    conversation(c).reset();
    if (auto* entries = data().slot(key::posts).as<Value::Array>())
        std::erase_if(*entries, [c](const Value& entry) { return entry[0].toInt() == c; });
}

std::array<CharNo, CHAR_NUM> SaveGame::lineOrder() const
{
    std::array<CharNo, CHAR_NUM> order{};
    const Value& stored = data()[key::lineOrder];
    for (int place = 0; place < CHAR_NUM; ++place)
        order.at(place) = stored[place].toInt();
    return order;
}

void SaveGame::chooseFirstPartner(CharNo first)
{
    Value& order = data().slot(key::lineOrder);
    int place = 0;
    order.slot(place) = first;
    // The place advances only when a character is written, so the first partner leaves no gap.
    // With characters 1, 2 and 3 and 2 chosen, the order becomes 2, 1, 3.
    for (const CharNo c : allCharacters) {
        if (c != first)
            order.slot(++place) = c;
    }
}

bool SaveGame::dropLegacyLineOrderSlot()
{
    // Only a non-zero number at this index counts as the old slot. The removal is not flushed
    // here.
    if (data()[key::lineOrder][characterSlots].toInt() == 0)
        return false;
    Value::Array& order = *data().slot(key::lineOrder).as<Value::Array>();
    order.erase(order.begin() + characterSlots);
    return true;
}

CharNo SaveGame::talkOrder(int place) const
{
    return Value(storedTalkOrder())[place].toInt();
}

void SaveGame::moveToTopOfTalkOrder(CharNo c)
{
    // Works on a copy that is never empty, so stepping past slot 0 is valid. Moving 3 to the top
    // of 1, 2, 3 gives 3, 1, 2; a character not in the list is simply added.
    Value::Array order = storedTalkOrder();
    const auto found
        = std::find_if(order.begin() + 1, order.end(), [c](const Value& slot) { return slot.toInt() == c; });
    if (found != order.end())
        order.erase(found);
    order.insert(order.begin() + 1, c);
    data().slot(key::talkOrder) = std::move(order);
}

void SaveGame::resetTalkOrderToLineOrder()
{
    // The filler in slot 0 shifts the line order by one, since talk places count from 1.
    Value::Array order(1, 0);
    for (const CharNo c : lineOrder())
        order.emplace_back(c);
    data().slot(key::talkOrder) = std::move(order);
}

std::vector<TimeLineEntry> SaveGame::posts() const
{
    std::vector<TimeLineEntry> entries;
    if (const auto* stored = data()[key::posts].as<Value::Array>()) {
        // The fields are read by position, in the order in which addPost writes them.
        for (const Value& entry : *stored)
            entries.push_back({entry[0].toInt(), entry[1].toInt(), entry[2].toText(), key::timeIn(entry[3])});
    }
    return entries;
}

void SaveGame::addPost(const TimeLineEntry& entry)
{
    // The count is the index just past the last post, so the new one goes to the end.
    const int count = static_cast<int>(posts().size());
    data().slot(key::posts).slot(count) = Value::Array{entry.c, entry.index, entry.time, entry.postedAt};
}

int SaveGame::unseenPosts() const
{
    return key::within(data()[key::unseenPosts], 0, key::mostUnseenPosts, 0);
}

void SaveGame::setUnseenPosts(int count)
{
    data().slot(key::unseenPosts) = count;
}

void SaveGame::setLastHensinTime(double time)
{
    data().slot(key::lastArrival) = time;
}

double SaveGame::lastHensinTime() const
{
    return key::timeIn(data()[key::lastArrival]);
}

std::int64_t SaveGame::lastAppData() const
{
    const auto* seconds = data()[key::leftAt].as<std::int64_t>();
    // A stored 64-bit integer is used directly, a negative one reading as 0; a value of another
    // type goes through toInt.
    return seconds ? std::max<std::int64_t>(*seconds, 0) : data()[key::leftAt].toInt();
}

void SaveGame::setLastAppData(std::int64_t seconds)
{
    data().slot(key::leftAt) = seconds;
}

Value& SaveGame::data() const
{
    // The store is held by reference, so a const SaveGame can still hand out writable data, which
    // conversation relies on.
    return so_.data();
}

void SaveGame::setSwitch(Flag flag, int value)
{
    set(flag, value > 0);
    flush();
}

Value::Array SaveGame::storedTalkOrder() const
{
    const auto* order = data()[key::talkOrder].as<Value::Array>();
    // An empty array is replaced as well, because moveToTopOfTalkOrder needs slot 0 to exist.
    return order && !order->empty() ? *order : firstTalkOrder();
}

} // namespace lumo
