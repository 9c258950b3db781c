/*
 * Checks the shipped content of each character against what the game's tables make of it, one test
 * instance per character. The first test walks the sheet "st" row by row, sorting rows into talks
 * and posts and passing them to checkTalk and checkPost, while line, talk and carried-delay
 * counters run along. The others play a whole story by its judgements, compare the wording of
 * reply variants, and look up the title, music, pages and pictures of the endings. Failures are
 * traced to a path and line through place(), so the counters must stay in step with the sheet.
 */
#include "story/rules/StoryOutcome.h"
#include "story/scenario/MessageText.h"
#include "support/SavedStory.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

// The game trusts its content, so a writer's slips are caught here, by file and line.
namespace lumo {
namespace {

constexpr int mostTalks = 20;
// Demanded of talk rows alone, before checkTalk runs; a post gets by with postCells.
constexpr std::size_t talkCells = 11;
// The least that either kind of row needs: its delay, its kind and its text.
constexpr std::size_t postCells = 3;
/// A reply that came sooner would arrive in the two seconds before a bad ending.
constexpr double shortestWaitAfterDangerMs = 5000;

struct ShippedStory : testing::TestWithParam<CharNo>, SavedStory {
    ShippedStory()
        : SavedStory(HeadlessHost::Setup{})
    {
    }

    std::string holder() const { return "ST" + std::to_string(c); }
    // Gives a path and a one-based line joined by a colon, the form in which failures name their
    // spot.
    std::string place(const std::string& field, int line) const
    {
        return host.assets.file(AssetKind::storyText, holder() + "/" + field).string() + ":"
            + std::to_string(line);
    }
    void expectPicture(const std::string& name)
    {
        EXPECT_TRUE(host.library.findPicture(name)) << "missing picture " << name;
    }
    // With character 1, numbered("TK", 2) gives TK_1_2.
    std::string numbered(const char* kind, int number) const
    {
        return std::string(kind) + "_" + std::to_string(c) + "_" + std::to_string(number);
    }

    void checkTalk(int talk, std::set<Ending>& badEndings);
    void checkPost(int post, int talksBefore);

    const CharNo c = GetParam();
};

// The talk number is one-based. Each fatal reply adds its bad ending to badEndings, which the
// caller compares with the full set once all rows are read.
void ShippedStory::checkTalk(int talk, std::set<Ending>& badEndings)
{
    // One variant is enough to find the pictures, since the variants of a talk carry the same tag
    // number.
    const MessageText message(tables.getchMasta(c, talk, 1));
    if (message.photo)
        expectPicture(numbered("TK", *message.photo));
    if (message.stamp)
        expectPicture(numbered("STM", *message.stamp));

    for (int reply = 1; reply <= repliesPerTalk; ++reply) {
        EXPECT_LE(tables.getHantei(c, talk, reply), Judgement::best);
        EXPECT_THAT(tables.shuMasta(c, talk, reply), testing::Not(testing::HasSubstr("AAAAA")))
            << "replies get no name";
        // What follows holds for fatal replies only: they need a later talk to be lost before, a
        // confession in their words, a bad ending of their own and a long enough wait.
        if (tables.getHantei(c, talk, reply) != Judgement::fatal)
            continue;
        EXPECT_LT(talk, tables.talkCount(c)) << "the last talk cannot be lost";
        EXPECT_THAT(tables.shuMasta(c, talk, reply), testing::HasSubstr("좋아"));
        EXPECT_THAT(tables.getBadEndingNo(c, talk), testing::AnyOf(Ending::bad1, Ending::bad2, Ending::bad3));
        EXPECT_GE(tables.getHensinDelay(c, talk), shortestWaitAfterDangerMs);
        badEndings.insert(tables.getBadEndingNo(c, talk));
    }
}

// The post number is zero-based, and talksBefore counts the talks on the rows above it.
void ShippedStory::checkPost(int post, int talksBefore)
{
    // A post needs a talk on both sides: one above the first talk has talksBefore 0, and one below
    // the last has talksBefore equal to talkCount.
    EXPECT_TRUE(talksBefore > 0 && talksBefore < tables.talkCount(c)) << "this post is never made";
    if (MessageText(tables.getTimeLineNaiyou(c, post)).photo)
        expectPicture("TL_" + std::to_string(c));
}

TEST_P(ShippedStory, HasWholeRowsItsPicturesAndAWayToEachBadEnding)
{
    std::set<Ending> badEndings;
    int line = 0;
    int talks = 0;
    double carriedSeconds = 0;
    // Rows are parted by carriage returns, so line counts them from one, while the table of delays
    // is read from zero.
    for (const std::string& text : MyUtil::textFieldToArray(host.library.text(holder(), "st"), "\r", 0)) {
        SCOPED_TRACE(place("st", ++line));
        const auto rows = MyUtil::textFieldToArrayArray(text, cellSeparator, 0, 0);
        // An ASSERT, because row[0] and row[1] are read next and a short row would be read past
        // its end.
        ASSERT_TRUE(!rows.empty() && rows.front().size() >= postCells) << "short row";
        const MyUtil::Row& row = rows.front();
        const bool isPost = row[1] == "tl" || row[1] == "tli";

        // The seconds as written, with those of the posts before, against what the game counts.
        const double writtenSeconds = carriedSeconds + std::strtod(row[0].c_str(), nullptr);
        // Posts hand their delay on to the next row. Rows of 10 and 5 seconds for posts and 30 for
        // a talk must give 10000, 15000 and 45000, after which the sum starts again from zero.
        EXPECT_EQ(tables.getPushHensinDelayFullArray(c, line - 1), writtenSeconds * 1000)
            << "a delay that is not a whole number of seconds, or too long to count";
        carriedSeconds = isPost ? writtenSeconds : 0;
        if (isPost) {
            checkPost(line - talks - 1, talks);
        } else {
            ASSERT_GE(row.size(), talkCells) << "short row";
            checkTalk(++talks, badEndings);
        }
    }
    SCOPED_TRACE(place("st", line));
    EXPECT_LE(talks, mostTalks);
    // A set is sorted and free of duplicates, so this asks that each of the three bad endings is
    // reached at least once, however many fatal replies lead there.
    EXPECT_THAT(badEndings, testing::ElementsAre(Ending::bad1, Ending::bad2, Ending::bad3));
}

TEST_P(ShippedStory, EndsHappilyAfterASlipOrTwoAndNormallyAfterMiddlingPlay)
{
    SCOPED_TRACE(place("st", 1));
    StoryOutcome outcome(save, tables);
    // Plays the story through with the worst reply that is not fatal in the first talks, as many
    // as slips says, and the best reply in the rest. Starting from a reset conversation keeps the
    // two runs below apart.
    const auto play = [&](int slips) {
        save.resetConversation(c);
        for (int talk = 1; talk <= tables.talkCount(c); ++talk) {
            std::set<Judgement> safe;
            // The last talk offers its first reply alone, so the other two must not count as
            // choices there.
            for (int reply = 1; reply <= (talk == tables.talkCount(c) ? 1 : repliesPerTalk); ++reply)
                safe.insert(tables.getHantei(c, talk, reply));
            safe.erase(Judgement::fatal);
            // A talk with nothing but fatal replies cannot be passed; Ending::none then fails both
            // expectations.
            if (safe.empty())
                return Ending::none;
            // The set is ordered by judgement, so its first element is the lowest left and its
            // last the highest.
            outcome.getExp(c, StoryOutcome::pointsFor(talk <= slips ? *safe.begin() : *safe.rbegin()));
            save.conversation(c).setAnswered(talk);
        }
        return outcome.getEndingNo(c);
    };
    EXPECT_EQ(play(2), Ending::happy);
    // The division rounds down: a story of 7 talks is played with 3 slips.
    EXPECT_EQ(play(tables.talkCount(c) / 2), Ending::normal);
}

TEST_P(ShippedStory, AnswersEachReplyInItsOwnWords)
{
    // A variant's last line may meet the others again; the lines before it answer the reply just chosen.
    constexpr int mostSharedPercent = 25;
    int lines = 0;
    int shared = 0;
    // Starts at the second talk, because the first message answers no reply and has no variants to
    // compare.
    for (int talk = 2; talk <= tables.talkCount(c); ++talk) {
        std::vector<MyUtil::Row> variants;
        for (int variant = 1; variant <= repliesPerTalk; ++variant)
            variants.push_back(MyUtil::textFieldToArray(tables.getchMasta(c, talk, variant), "\r", 0));
        for (std::size_t v = 0; v < variants.size(); ++v) {
            // Writing l + 1 < size leaves out the last line and also copes with an empty variant,
            // where size - 1 would wrap round.
            for (std::size_t l = 0; l + 1 < variants[v].size(); ++l) {
                ++lines;
                const auto elsewhere = [&](const MyUtil::Row& other) {
                    // Compared by address, so a line repeated within its own variant does not
                    // count as shared.
                    return &other != &variants[v]
                        && std::find(other.begin(), other.end(), variants[v][l]) != other.end();
                };
                // A line found in both other variants still counts once.
                shared += std::any_of(variants.begin(), variants.end(), elsewhere) ? 1 : 0;
            }
        }
    }
    // Multiplied out to stay in whole numbers. 3 shared lines of 12 give 300 < 300 and fail, as
    // does a story with no lines at all, where 0 < 0.
    EXPECT_LT(shared * 100, mostSharedPercent * lines)
        << place("st", 1) << ": " << shared << " of " << lines << " lines stand in another variant too";
}

TEST_P(ShippedStory, GivesEachEndingATitleMusicPagesAndAPicture)
{
    for (int pattern = 1; pattern <= patternOf(Ending::afterStory); ++pattern) {
        const auto ending = static_cast<Ending>(pattern);
        EXPECT_NE(tables.getTitleName(c, ending), "") << place("titleName_txt", pattern);
        EXPECT_THAT(tables.get_endingNo(c, ending), testing::AnyOf("1", "2", "4", "5"))
            << place("end_bgm", pattern);
        EXPECT_NE(tables.getHitokoto(c, static_cast<Ending>(pattern - 1)), "")
            << place("hitokoto" + std::to_string(c), pattern);

        const std::string sheet = numbered("ed", pattern);
        const std::string text = host.library.text(holder(), sheet);
        const auto rows = tables.getEndMasta(c, ending);
        SCOPED_TRACE(place(sheet, static_cast<int>(rows.size()) + 1));
        // getEndMasta stops at an empty line while the plain split goes on, so a gap shows as a
        // difference in size, and the trace above points at the row where reading stopped.
        EXPECT_EQ(rows.size(), MyUtil::textFieldToArray(text, "\r", 0).size())
            << "an empty line ends the sheet";
        EXPECT_THAT(text, testing::HasSubstr("<Photo>"));
        expectPicture(numbered("ED", pattern));
    }
    for (const Ending ending : fragmentEndings)
        expectPicture(numbered("kakera", patternOf(ending)));
}

INSTANTIATE_TEST_SUITE_P(Cast, ShippedStory, testing::ValuesIn(allCharacters));

} // namespace
} // namespace lumo
