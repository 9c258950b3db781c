/*
 * Covers the time line tab, from posts in the save to boxes on the stage and shared files on disk,
 * along with the clock arithmetic behind the post times. Posts are put straight into the save, or
 * made by the reply engine while the tab is open. The list shows the newest post on top, so an
 * unindexed box pattern means the latest one. Sharing is checked through the text and picture
 * files found below the data directory.
 */
#include "app/GameScene.h"
#include "platform/display/TextField.h"
#include "screens/tabs/PostTime.h"
#include "support/Game.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Places of the two kinds of post in the short stories that the fixture loads.
constexpr int textPost = 0;
constexpr int picturePost = 1;

struct TimeLineTest : testing::Test, Game {
    TimeLineTest()
        : Game(shortStories({.device = DeviceProfile::android, .screen = {640, 960}}))
    {
        startAtHome();
    }

    void post(int index, const char* time) { saveGame().addPost({1, index, time, 1}); }
    void open() { tap("_fotter/btn3"); }
    Rect boxOf(std::string_view pattern) { return node(pattern).stageBounds(); }

    std::vector<std::string> times()
    {
        std::vector<std::string> texts;
        for (const Node* field : findAll("TimeLineBox/date_txt"))
            texts.push_back(dynamic_cast<const TextField&>(*field).text());
        return texts;
    }

    void drag(Point from, double distance)
    {
        stage.pointer().press(from);
        // Two moves make it a gradual drag, with the finger already halfway before it reaches the
        // end.
        stage.pointer().move({from.x, from.y + distance / 2});
        stage.pointer().move({from.x, from.y + distance});
        stage.pointer().release({from.x, from.y + distance});
    }

    /// A file that the sharing stand-in has written; empty for none.
    std::string shared(const char* name)
    {
        // The first match ends the search, and the order of the walk is unspecified, so this suits
        // names that occur once below the directory.
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir)) {
            if (file.path().filename() == name)
                return (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        }
        return "";
    }
};

TEST_F(TimeLineTest, OpeningShowsTheNewestFirstAndMarksThePostsSeenForGood)
{
    post(textPost, "9:05");
    // This post, with 0 as its first field, must not appear in the list, although it lies between
    // the other two.
    saveGame().addPost({0, 0, "9:30", 1});
    post(textPost, "10:00");
    saveGame().setUnseenPosts(2);
    saveGame().flush();
    restartAtHome();
    ASSERT_EQ(text("btn3/in_txt"), "2");

    open();
    EXPECT_THAT(times(), ElementsAre("10:00", "9:05"));
    EXPECT_FALSE(isShown("btn3/_badge") || isShown("TimeLine/quiet"));
    // Nothing is flushed here after opening, so the zero survives only if opening the tab wrote
    // it.
    killAndRestart();
    EXPECT_EQ(saveGame().unseenPosts(), 0);
    // The save keeps the posts in the order they were added, oldest first, the reverse of the
    // screen.
    EXPECT_EQ(saveGame().posts().front().time, "9:05");
}

TEST_F(TimeLineTest, PostsMadeWhileItIsOpenTakeThePlaceOfTheEmptyNote)
{
    open();
    frames(2);
    EXPECT_TRUE(isShown("TimeLine/quiet"));
    ReplyEngine& engine = home().rules.engine;
    for (const double delay : {31, 9}) {
        engine.notify_readed(1);
        engine.recordAnswer(1, 1);
        engine.notify_new_msg(1);
        wait(delay);
    }
    EXPECT_FALSE(isShown("TimeLine/quiet") || isShown("btn3/_badge"));
    // The second answer's post stands above the first one's, without the tab being opened again.
    EXPECT_EQ(text("TimeLineBox/naiyou_txt"), "사진이 있는 글");
    EXPECT_NEAR(boxOf("TimeLineBox").y, boxOf("TimeLine/_header").bottom(), 5);
}

TEST_F(TimeLineTest, ABoxGrowsAroundItsPictureAndText)
{
    post(textPost, "9:05");
    post(picturePost, "9:06");
    open();
    const Rect picture = boxOf("TimeLineBox/TL_1");
    EXPECT_NEAR(picture.centre().x, Stage::width / 2.0, 0.01);
    // With a picture the text starts 10 below it; without one, as in the second box, it starts 20
    // below the face.
    EXPECT_NEAR(boxOf("TimeLineBox/naiyou_txt").y, picture.bottom() + 10, 0.01);
    EXPECT_NEAR(boxOf("TimeLineBox[2]/naiyou_txt").y, boxOf("TimeLineBox[2]/_face").bottom() + 20, 0.01);
    // The background ends 75 below the text in both boxes, so its height has to follow the
    // content.
    for (const std::string box : {"TimeLineBox[1]", "TimeLineBox[2]"})
        EXPECT_NEAR(boxOf(box + "/TL_Haikei").bottom(), boxOf(box + "/naiyou_txt").bottom() + 75, 0.01);
}

TEST_F(TimeLineTest, AShareCarriesThePostWithItsOwnPictureOrTheGames)
{
    const std::string handle = home().game.tables.getHandle(1);
    post(textPost, "9:05");
    open();
    tap("TimeLineBox/tw_btn");
    EXPECT_THAT(shared("share.txt"), HasSubstr(handle + " : 첫 번째 글\r둘째 줄"));
    // A post without a picture is shared with a common one, kept here to compare with the next
    // share.
    const std::string gamesPicture = shared("share.png");
    EXPECT_FALSE(gamesPicture.empty());

    post(picturePost, "9:06");
    // The new post went into the save only; the reload brings it to the top, where the next tap
    // finds it.
    home().tabs.reloadTimeLine();
    tap("TimeLineBox/tw_btn");
    EXPECT_THAT(shared("share.txt"), HasSubstr(handle + " : 사진이 있는 글\n"));
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both pictures.
    EXPECT_TRUE(shared("share.png") != gamesPicture);
}

TEST_F(TimeLineTest, ADragFromTheShareButtonOnlyScrollsAndIsForgottenOnReturn)
{
    for (const char* time : {"9:01", "9:02", "9:03", "9:04", "9:05", "9:06"})
        post(textPost, time);
    open();
    const double top = boxOf("TimeLineBox").y;
    events();
    drag(boxOf("TimeLineBox/tw_btn").centre(), -80);
    EXPECT_LT(boxOf("TimeLineBox").y, top);
    // An empty log means that the drag neither shared the post nor played a sound.
    EXPECT_THAT(events(), IsEmpty());

    tap("_fotter/btn2");
    open();
    wait(1);
    EXPECT_EQ(times().front(), "9:06");
    // Returning puts the list back at its starting position, so the scroll of the last visit is
    // gone.
    EXPECT_NEAR(boxOf("TimeLineBox").y, top, 0.01);
}

TEST(PostTimeTest, SumsCarryAcrossTheHour)
{
    EXPECT_EQ(timeOnemMae("9:10"), "9:09");
    EXPECT_EQ(timeOnemMae("10:00"), "9:59");
    // One minute before midnight wraps to the end of the day instead of going negative.
    EXPECT_EQ(timeOnemMae("0:00"), "23:59");

    Random random(1);
    std::set<std::string> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(timeBunkai(random, "10:01", "9:58"));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("9:58", "9:59", "10:00", "10:01"));
}

} // namespace
} // namespace lumo
