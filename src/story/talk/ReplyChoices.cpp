/*
 * Writes the replies to a talk on the panel's buttons and reports which one is tapped.
 * `selectTxtLoad` fetches each text and its judgement, splits a fatal one so that the template can
 * paint its confession, and shows only as many buttons as are offered.
 */
#include "story/talk/ReplyChoices.h"

#include "platform/display/Markup.h"

namespace lumo {
namespace {

/// A reply in the three parts of a button's template, which paints the middle one.
struct Parts {
    std::string before;
    std::string word = {};
    std::string after = {};
};

/// Splits a fatal reply around the confession in it; what follows a second one is left unsaid.
Parts splitAtConfession(const std::string& text)
{
    // The longer word comes first because it contains the shorter, which would otherwise match
    // inside it and leave its first part unpainted.
    for (const std::string word : {"정말 좋아", "좋아"}) {
        const std::size_t at = text.find(word);
        if (at == std::string::npos)
            continue;
        const std::string rest = text.substr(at + word.size());
        // "A좋아B좋아C" becomes "A", "좋아" and "B"; without a second one, the whole rest is kept.
        return {text.substr(0, at), word, rest.substr(0, rest.find(word))};
    }
    return {text};
}

} // namespace

ReplyChoices::ReplyChoices(const GameContext& game, Clip& panel, const std::function<void(int reply)>& onSelect)
    : tables_(game.tables)
{
    for (int reply = 1; reply <= repliesPerTalk; ++reply) {
        Clip& button = panel.clip("_select" + std::to_string(reply));
        buttons_.push_back({button, TextReplace(button.textField("in_txt"))});
        game.myClickManager.addEventListener(button, [onSelect, reply] { onSelect(reply); });
    }
}

bool ReplyChoices::isLastTalk(CharNo c, int talk) const
{
    return talk == tables_.talkCount(c);
}

int ReplyChoices::countOffered(CharNo c, int talk) const
{
    return isLastTalk(c, talk) ? 1 : repliesPerTalk;
}

void ReplyChoices::selectTxtLoad(CharNo c, int talk)
{
    const bool isLast = isLastTalk(c, talk);
    const int offered = countOffered(c, talk);
    int reply = 0;
    // Buttons beyond the offered count are filled too and then hidden, so the tables are asked for
    // all three replies even on the last talk.
    for (const auto& [button, selectRep] : buttons_) {
        const std::string text = tables_.shuMasta(c, talk, ++reply);
        const bool isFatal = tables_.getHantei(c, talk, reply) == Judgement::fatal;
        const Parts parts = isFatal && !isLast ? splitAtConfession(text) : Parts{text};
        // The word is one of two fixed texts or empty, so it needs no escaping, unlike the parts
        // from the tables.
        selectRep.replace({{"AAAAA", escapeMarkup(parts.before)}, {"BBBBB", parts.word},
            {"CCCCC", escapeMarkup(parts.after)}});
        button.child("bad_heart").setVisible(isFatal);
        button.setVisible(reply <= offered);
    }
}

void ReplyChoices::hide()
{
    for (const Button& button : buttons_)
        button.clip.hide();
}

} // namespace lumo
