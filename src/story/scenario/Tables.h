#pragma once

#include "frame/save/SaveGame.h"
#include "frame/util/MyUtil.h"
#include "story/scenario/Scenario.h"

namespace lumo {

class Library;

/// The only reader of the story content, which it trusts. Each field is read once and kept. Talks and replies
/// count from 1, posts and sheet rows from 0; what lies outside a table reads as empty or 0.
class Tables {
public:
    /// The heart points of a bad, an ok and the best reply.
    static constexpr int ADD_POINT_BAD = -10;
    static constexpr int ADD_POINT_OK = 10;
    static constexpr int ADD_POINT_BEST = 20;

    /// The save gives the player's name and the endings seen.
    Tables(Library& library, const SaveGame& save)
        : library_(library)
        , save_(save)
    {
    }

    /// Throws AssetError when a field of the stories is missing.
    static void checkFields(Library& library);

    int talkCount(CharNo c) const { return static_cast<int>(scenario(c).talks.size()); }
    int getEndingLength(CharNo c) const { return talkCount(c) + 1; }
    int getMeterMAX(CharNo c) const { return talkCount(c) * ADD_POINT_BEST * 2; }

    /// The judgement (hantei) of a reply; fatal for one that does not exist.
    Judgement getHantei(CharNo c, int talk, int reply) const;
    /// The same, but nothing for a talk or a reply that does not exist.
    std::optional<Judgement> getGoTimingArray(CharNo c, int talk, int reply) const;
    /// One of the player's replies.
    std::string shuMasta(CharNo c, int talk, int reply) const;
    /// The character's message with its tag and the player's name; talk and variant are held within range.
    std::string getchMasta(CharNo c, int talk, int variant) const;
    /// The same, in the variant that the player's answer to the talk before has chosen.
    std::string messageAsPlayed(CharNo c, int talk) const;
    /// The ending that a fatal reply to this talk leads to.
    Ending getBadEndingNo(CharNo c, int talk) const;

    /// For each post, the number of talks before it.
    const std::vector<int>& getHasseiTiming(CharNo c) const;
    /// A post's text (naiyou), with its tag.
    std::string getTimeLineNaiyou(CharNo c, int post) const;
    /// An advert post; the index is held within range.
    std::string getTimeLineAdNaiyou(int index) const;
    int getTimeLineAdNum() const;

    /// Milliseconds from the player's answer to the reply (hensin) that follows `shown` messages, less what
    /// hurry hearts have cut.
    double getHensinDelay(CharNo c, int shown) const;
    /// The same, uncut.
    double getHensinDelay_time(CharNo c, int shown) const;
    double getPushHensinDelay(CharNo c, int shown) const { return getHensinDelay_time(c, shown); }
    /// The delay of any row of the sheet, cut and uncut.
    double getHensinFullDelay(CharNo c, int row) const;
    double getPushHensinDelayFullArray(CharNo c, int row) const;
    /// Cut one second off a delay, not below 0. Cuts live in memory only.
    void setHensinDelay(CharNo c, int shown) { ++talkCuts_[c][shown]; }
    void setHensinDelayFull(CharNo c, int row) { ++rowCuts_[c][row]; }
    /// Forget the cuts.
    void setDeleateHensinDelay(CharNo c) { talkCuts_.erase(c); }
    void setDeleateHensinDelayFull(CharNo c) { rowCuts_.erase(c); }

    /// How many answers to the character before in line unlock (kaihou) this one.
    int getShinkouKaihoudo(CharNo c) const;

    /// The rows of an ending's sheet.
    std::vector<MyUtil::Row> getEndMasta(CharNo c, Ending ending) const;
    std::string getTitleName(CharNo c, Ending ending) const;
    /// The number of an ending's music, as text.
    std::string get_endingNo(CharNo c, Ending ending) const;
    /// The status line (hitokoto) before any ending, or after one of the first five.
    std::string getHitokoto(CharNo c, Ending after) const;
    /// The number of fragments owned.
    int check_endsu(CharNo c) const;

    /// Empty for a number that is no character's.
    std::string getProfile(CharNo c) const;
    std::string getShortProfile(CharNo c) const;
    /// For these, the number is held within range.
    const std::string& getCharName(CharNo c) const { return field(c, "charName_txt"); }
    const std::string& getCharNameKana(CharNo c) const { return field(c, "charName_kana_txt"); }
    const std::string& getHandle(CharNo c) const { return field(c, "handle_txt"); }
    const std::string& getAge(CharNo c) const { return field(c, "age_txt"); }
    const std::string& getHeight(CharNo c) const { return field(c, "height_txt"); }
    const std::string& getJob(CharNo c) const { return field(c, "job_txt"); }
    /// "한도담(27)"
    std::string nameWithAge(CharNo c) const { return getCharName(c) + "(" + getAge(c) + ")"; }

    /// Puts the player's names in the places of "AAAAA" and "BBBBB".
    std::string replaceName(std::string_view text) const;

private:
    /// Seconds cut, by character and index.
    using Cuts = std::map<CharNo, std::map<int, int>>;

    const std::string& text(const std::string& holder, const std::string& name) const;
    const std::string& field(CharNo c, const std::string& name) const;
    const Scenario& scenario(CharNo c) const;
    const Scenario::Talk* findTalk(CharNo c, int talk) const;

    Library& library_;
    const SaveGame& save_;
    mutable std::map<std::pair<std::string, std::string>, std::string> texts_;
    mutable std::map<CharNo, Scenario> scenarios_;
    /// Answers to the character before in line, by line of the field; empty until first asked for.
    mutable std::vector<int> unlockThresholds_;
    Cuts talkCuts_;
    Cuts rowCuts_;
};

} // namespace lumo
