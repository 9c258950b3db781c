/*
 * Answers questions about the story content by fetching text fields from the library, splitting or
 * parsing them, and picking out one element. Lookups run through text, which keeps raw fields, and
 * scenario, which keeps parsed sheets, so the first question about a character does the work for
 * later ones. A few answers also draw on the save, for the player's names, choices and endings
 * seen. The delay cuts are the only content-related values that callers can change, and they are
 * laid over the parsed delays without altering them.
 */
#include "story/scenario/Tables.h"

#include "platform/ports/Library.h"

namespace lumo {
namespace {

/// The holder of the fields that belong to no one character.
constexpr const char* appWideHolder = "texts";

// Returns a copy, not a reference, because callers also pass the temporary lists that linesOf
// makes. An index outside the list gives 0 or an empty string.
template <typename List>
typename List::value_type elementOr(const List& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
}

MyUtil::Row linesOf(const std::string& text)
{
    return MyUtil::textFieldToArray(text, "\r", 0);
}

// Takes seconds and gives milliseconds: 5 s with a cut of 2 is 3000, and with a cut of 7 it is 0.
double delayMs(const std::vector<int>& seconds, int index, int cut = 0)
{
    return std::max(0, elementOr(seconds, index) - cut) * 1000.0;
}

// Seconds cut from one delay; 0 where none has been recorded.
int cutOf(const auto& cuts, CharNo c, int index)
{
    const auto own = cuts.find(c);
    return own != cuts.end() && own->second.contains(index) ? own->second.at(index) : 0;
}

// A number out of range falls to the nearest character, so 0 reads from "ST1".
std::string holderOf(CharNo c)
{
    return "ST" + std::to_string(std::clamp(c, 1, CHAR_NUM));
}

std::string endingField(CharNo c, int pattern)
{
    return "ed_" + std::to_string(c) + "_" + std::to_string(pattern);
}

} // namespace

// Reads each field once and drops the result, so that a gap shows up here and not in the middle of
// a story. A field newly read by this class needs a place in these lists.
void Tables::checkFields(Library& library)
{
    for (const char* name : {"kaihou_sinkoudo_txt", "ad_TL_text"})
        library.text(appWideHolder, name);
    for (const CharNo c : allCharacters) {
        for (const char* name : {"st", "charName_txt", "charName_kana_txt", "handle_txt", "age_txt",
                 "height_txt", "job_txt", "titleName_txt", "end_bgm"})
            library.text(holderOf(c), name);
        for (const char* name : {"hitokoto", "ch_prof", "ch_prof_short"})
            library.text(holderOf(c), name + std::to_string(c));
        for (int pattern = 1; pattern <= patternOf(Ending::afterStory); ++pattern)
            library.text(holderOf(c), endingField(c, pattern));
    }
}

Judgement Tables::getHantei(CharNo c, int talk, int reply) const
{
    // A missing talk or reply looks just like a fatal one here; a caller who must tell them apart
    // needs getGoTimingArray.
    return getGoTimingArray(c, talk, reply).value_or(Judgement::fatal);
}

std::optional<Judgement> Tables::getGoTimingArray(CharNo c, int talk, int reply) const
{
    const Scenario::Talk* found = findTalk(c, talk);
    if (!found || reply < 1 || reply > repliesPerTalk)
        return std::nullopt;
    // Replies count from 1, the array from 0.
    return found->judgements.at(reply - 1);
}

std::string Tables::shuMasta(CharNo c, int talk, int reply) const
{
    const Scenario::Talk* found = findTalk(c, talk);
    return found && reply >= 1 ? elementOr(found->replies, reply - 1) : "";
}

std::string Tables::getchMasta(CharNo c, int talk, int variant) const
{
    // With no talks this gives 0, which findTalk answers with null. std::clamp would not do, as
    // its lower bound of 1 would exceed its upper bound of 0.
    const Scenario::Talk* found = findTalk(c, std::min(std::max(talk, 1), talkCount(c)));
    return found ? replaceName(found->messages.at(std::clamp(variant, 1, repliesPerTalk) - 1)) : "";
}

std::string Tables::messageAsPlayed(CharNo c, int talk) const
{
    // An answer of 2 to talk 4 selects the second message of talk 5. For the first talk,
    // getchMasta holds whatever choice(0) gives within 1 to 3.
    return getchMasta(c, talk, save_.conversation(c).choice(talk - 1));
}

Ending Tables::getBadEndingNo(CharNo c, int talk) const
{
    const Scenario::Talk* found = findTalk(c, talk);
    const auto ending = static_cast<Ending>(found ? found->badEnding : 0);
    // The sheet may hold any number, so one that names no ending becomes none.
    return ending >= Ending::bad1 && ending <= Ending::afterStory ? ending : Ending::none;
}

const std::vector<int>& Tables::getHasseiTiming(CharNo c) const
{
    return scenario(c).postTimings;
}

std::string Tables::getTimeLineNaiyou(CharNo c, int post) const
{
    return elementOr(scenario(c).posts, post).text;
}

std::string Tables::getTimeLineAdNaiyou(int index) const
{
    return elementOr(linesOf(text(appWideHolder, "ad_TL_text")), std::clamp(index, 0, getTimeLineAdNum() - 1));
}

int Tables::getTimeLineAdNum() const
{
    return static_cast<int>(linesOf(text(appWideHolder, "ad_TL_text")).size());
}

double Tables::getHensinDelay(CharNo c, int shown) const
{
    // The index counts from 0, so with 3 messages shown it finds the delay of the fourth talk;
    // after the last talk the delay is 0.
    return delayMs(scenario(c).talkDelays, shown, cutOf(talkCuts_, c, shown));
}

double Tables::getHensinDelay_time(CharNo c, int shown) const
{
    return delayMs(scenario(c).talkDelays, shown);
}

double Tables::getHensinFullDelay(CharNo c, int row) const
{
    // Rows have cuts of their own: shortening a talk's delay leaves its row as it was, and a
    // caller who wants both shorter must cut both.
    return delayMs(scenario(c).rowDelays, row, cutOf(rowCuts_, c, row));
}

double Tables::getPushHensinDelayFullArray(CharNo c, int row) const
{
    return delayMs(scenario(c).rowDelays, row);
}

int Tables::getShinkouKaihoudo(CharNo c) const
{
    // Asked for every locked character on every frame.
    if (unlockThresholds_.empty()) {
        for (const std::string& line : linesOf(text(appWideHolder, "kaihou_sinkoudo_txt")))
            unlockThresholds_.push_back(leadingInt(line));
    }
    // A character without a line gets 0, a threshold that UnlockChain::isDue meets at once.
    return elementOr(unlockThresholds_, c - 1);
}

std::vector<MyUtil::Row> Tables::getEndMasta(CharNo c, Ending ending) const
{
    // No ending has no sheet, so no field is looked up.
    if (ending == Ending::none)
        return {};
    return MyUtil::textFieldToArrayArray(field(c, endingField(c, patternOf(ending))), cellSeparator, 0, 0);
}

std::string Tables::getTitleName(CharNo c, Ending ending) const
{
    // Patterns count from 1, lines from 0.
    return elementOr(linesOf(field(c, "titleName_txt")), patternOf(ending) - 1);
}

std::string Tables::get_endingNo(CharNo c, Ending ending) const
{
    return elementOr(linesOf(field(c, "end_bgm")), patternOf(ending) - 1);
}

// Unlike the title list, this one is not shifted by one: its first line belongs to the time before
// any ending. Later endings have no line and give an empty text.
std::string Tables::getHitokoto(CharNo c, Ending after) const
{
    return after > Ending::happy
        ? ""
        : elementOr(linesOf(field(c, "hitokoto" + std::to_string(c))), patternOf(after));
}

int Tables::check_endsu(CharNo c) const
{
    const Conversation talk = save_.conversation(c);
    return static_cast<int>(
        std::ranges::count_if(fragmentEndings, [&talk](Ending ending) { return talk.hasSeen(ending); }));
}

std::string Tables::getProfile(CharNo c) const
{
    return isCharacter(c) ? field(c, "ch_prof" + std::to_string(c)) : "";
}

std::string Tables::getShortProfile(CharNo c) const
{
    return isCharacter(c) ? field(c, "ch_prof_short" + std::to_string(c)) : "";
}

std::string Tables::replaceName(std::string_view text) const
{
    return MyUtil::xReplace(MyUtil::xReplace(text, "AAAAA", save_.lastName()), "BBBBB", save_.fastName());
}

// The returned reference stays good while other fields are added, because a std::map does not move
// its elements.
const std::string& Tables::text(const std::string& holder, const std::string& name) const
{
    auto known = texts_.find({holder, name});
    if (known == texts_.end())
        known = texts_.emplace(std::pair(holder, name), library_.text(holder, name)).first;
    return known->second;
}

const std::string& Tables::field(CharNo c, const std::string& name) const
{
    return text(holderOf(c), name);
}

const Scenario& Tables::scenario(CharNo c) const
{
    const auto known = scenarios_.find(c);
    // Parsed on first use. The key is the number as given, so 0 and 1 each hold a parsed copy of
    // the same sheet.
    return known != scenarios_.end() ? known->second : scenarios_.try_emplace(c, field(c, "st")).first->second;
}

// The one place where a talk number is checked and turned into an index; null means there is no
// such talk, and callers must test for it.
const Scenario::Talk* Tables::findTalk(CharNo c, int talk) const
{
    return talk >= 1 && talk <= talkCount(c) ? &scenario(c).talks[talk - 1] : nullptr;
}

} // namespace lumo
