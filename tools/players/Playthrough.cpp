#include "players/Playthrough.h"

#include "story/scenario/Tables.h"

namespace lumo {
namespace {

constexpr std::array otherTabs{1, 3, 4};

std::optional<int> replyJudged(const Tables& tables, CharNo c, int talk, Judgement judgement)
{
    for (int reply = 1; reply <= repliesPerTalk; ++reply) {
        if (tables.getHantei(c, talk, reply) == judgement)
            return reply;
    }
    return std::nullopt;
}

/// The happy ending takes the best replies and the normal one the worst safe ones. The way to a bad ending
/// is middling, so that the three routes between them read most variants.
int replyToward(Ending ending, const Tables& tables, CharNo c, int talk)
{
    using enum Judgement;
    if (talk == tables.talkCount(c))
        return 1;
    const Judgement wanted = tables.getBadEndingNo(c, talk) == ending ? fatal
        : ending == Ending::happy                                     ? best
        : ending == Ending::normal                                    ? bad
                                                                      : ok;
    for (const Judgement judgement : {wanted, ok, bad, best}) {
        if (const auto reply = replyJudged(tables, c, talk, judgement))
            return *reply;
    }
    return 1;
}

} // namespace

void playEveryEnding(Player& player, CharNo c)
{
    player.goHome();
    for (const Ending ending : fragmentEndings) {
        player.openTalk(c);
        while (player.conversation(c).state() == StoryState::playing)
            player.answer(c, replyToward(ending, player.tables(), c, player.conversation(c).answered() + 1));
        player.goHome();
        player.visitTab(otherTabs.at(patternOf(ending) % otherTabs.size()));
        player.openTalk(c);
        player.startOver();
    }
    player.watchAfterStory(c);
}

} // namespace lumo
