#pragma once

#include "frame/save/Conversation.h"

#include <functional>

namespace lumo {

class MyFileObject;

/// The player's name until another is given.
inline constexpr const char* defName = "여름";

/// The save data's 0/1 keys, by their stored names.
enum class Flag {
    /// The first-run values have been written.
    ini,
    /// The review page has been opened.
    review,
    /// The push registration has been started.
    pushFlg,
    /// The sound is off.
    soundNg,
    /// The first help page has been shown.
    fastTalkin,
    /// The second help page has been shown.
    fastHensin,
    /// The home scene has started, or the push notice opened, since the first run.
    tutEnd,
    /// The reminders are off.
    pushNg,
    /// The install has been reported.
    install,
    /// The first run is over.
    tutoFlg,
    /// A talk screen has been opened.
    firstTalkSceneFlg,
};

struct TimeLineEntry {
    CharNo c = 0;
    /// Which of the character's posts, from 0.
    int index = 0;
    /// "9:05"
    std::string time;
    /// On the game clock.
    double postedAt = 0;
};

/// The typed view of the save store's data. A key of the wrong shape reads as its first-run value.
/// Nothing is saved until `flush`, except where a function says so.
class SaveGame {
public:
    /// `meterMax` gives a character's heart-meter maximum, half of which a story starts with.
    SaveGame(MyFileObject& so, std::function<int(CharNo)> meterMax)
        : so_(so)
        , meterMax_(std::move(meterMax))
    {
    }

    bool flush();
    /// Writes every key's first-run value, keeping the arrays that are there already, and flushes.
    void writeFirstRunValues();

    bool isSet(Flag flag) const;
    void set(Flag flag, bool value = true);
    /// Sets a flag and flushes, unless it is set already; true when this was the first time.
    bool setOnce(Flag flag);

    /// The player's two switches, 1 for off. Setting one holds it within 0 and 1, and flushes.
    int soundNg() const { return isSet(Flag::soundNg); }
    void setSoundNg(int value) { setSwitch(Flag::soundNg, value); }
    int pushNg() const { return isSet(Flag::pushNg); }
    void setPushNg(int value) { setSwitch(Flag::pushNg, value); }

    /// The player's name, as "AAAAA" and as "BBBBB" give it.
    std::string lastName() const;
    void setLastName(const std::string& name);
    std::string fastName() const;
    void setFastName(const std::string& name);

    /// Throws std::out_of_range for a number that is no character's.
    Conversation conversation(CharNo c) const;
    /// Starts a story over and removes its posts; it stays started and keeps its endings.
    void resetConversation(CharNo c);

    /// The order in which the characters unlock; all 0 until the first partner is chosen.
    std::array<CharNo, CHAR_NUM> lineOrder() const;
    /// Puts the first partner first, and the others after in ascending order.
    void chooseFirstPartner(CharNo first);
    /// Removes the eighth slot that older saves have; true when there was one.
    bool dropLegacyLineOrderSlot();

    /// The character at a place of the talk list, 1 being the top; a damaged save may give any number.
    CharNo talkOrder(int place) const;
    void moveToTopOfTalkOrder(CharNo c);
    void resetTalkOrderToLineOrder();

    /// Oldest first.
    std::vector<TimeLineEntry> posts() const;
    void addPost(const TimeLineEntry& entry);
    /// The number of posts added since the timeline was last opened.
    int unseenPosts() const;
    void setUnseenPosts(int count);

    /// The game-clock time of the latest arrival.
    void setLastHensinTime(double time);
    double lastHensinTime() const;
    /// Unix seconds of the last suspend or exit; 0 for never.
    std::int64_t lastAppData() const;
    void setLastAppData(std::int64_t seconds);

private:
    Value& data() const;
    void setSwitch(Flag flag, int value);
    Value::Array storedTalkOrder() const;

    MyFileObject& so_;
    std::function<int(CharNo)> meterMax_;
};

} // namespace lumo
