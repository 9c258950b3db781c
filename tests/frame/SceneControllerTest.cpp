/*
 * Registers three logging scenes with the running app's SceneController and compares the order in
 * which it calls them. A request such as toScene or addScene is carried out over the frames that
 * follow, under the Loading cover. The tests therefore run frames before they read the log. The
 * fixture has already asked for A, so each test begins with that switch pending.
 */
#include "app/Main.h"
#include "frame/scene/StartScene.h"
#include "promo/AdManager.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class LoggingScene : public IFScene {
public:
    LoggingScene(Stage& stage, const std::string& name, Log& log)
        : IFScene(stage)
        , log_(log)
    {
        setName(name);
    }

    void _start() override { note("start"); }
    void play_loop() override { }
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _taiki() override { note("taiki"); }
    void _fukki() override { note("fukki"); }
    void _active() override { note("active"); }
    void _chudan() override
    {
        note("chudan");
        // Thrown after the note, so the log shows that the call arrived and the next one shows
        // that the controller carried on.
        throw std::runtime_error("a scene's own trouble");
    }

private:
    void note(const char* what) { log_.push_back(name() + " " + what); }

    Log& log_;
};

/// Plain scenes on the real app's controller, which has the real gate settings and the real ads.
struct Scenes : testing::Test, Game {
    Scenes()
    {
        start();
        for (const char* name : {"A", "B", "C"})
            scenes().registScence(
                {name, [this, name] { return std::make_shared<LoggingScene>(stage, name, log); }});
        scenes().toScene("A");
    }

    SceneController& scenes() { return *main().sceneController; }
    Log settle()
    {
        // More than the 23 frames that the gate asks for. Emptying the log leaves only new calls
        // for the next comparison.
        frames(40);
        return std::exchange(log, {});
    }
    int framesUntilStarted(double extraMsPerFrame = 0)
    {
        int count = 0;
        // The limit ends the loop when no scene ever starts, so the test fails on the count and
        // does not hang.
        for (; !scenes().getStartScene() && count < 1000; ++count) {
            clock.advance(extraMsPerFrame);
            frames(1);
        }
        return count;
    }

    Log log;
};

TEST_F(Scenes, TheGateAsksTenFramesAtFirstThen23AndGivesUpOnASlowDisplay)
{
    EXPECT_EQ(framesUntilStarted(), 10);
    waitUntilGone("Loading", 7);
    scenes().toScene("B");
    EXPECT_EQ(framesUntilStarted(), 23);
    scenes().toScene("C");
    // A frame lasts 1000 / 32 = 31.25 ms, and 68.75 more make it 100. The gate thus gives up after
    // 50 frames, or five seconds.
    EXPECT_EQ(framesUntilStarted(68.75), 50);
    EXPECT_THAT(
        log, ElementsAre("A start", "A remove", "A delete", "B start", "B remove", "B delete", "C start"));
}

TEST_F(Scenes, AnInterstitialHoldsTheCoverHoweverLong)
{
    // Asked for while the switch to A is still pending. The cover then stays at frame 11 and A
    // starts only after the advertisement is closed.
    main().game.adManager._start_interAdMC();
    wait(20);
    EXPECT_EQ(clip("Loading").currentFrame(), 11);
    EXPECT_THAT(log, IsEmpty());
    closeInterstitial();
    EXPECT_THAT(settle(), ElementsAre("A start"));
}

TEST_F(Scenes, StackTwoDeepAndReturn)
{
    settle();
    scenes().addScene("B");
    EXPECT_THAT(settle(), ElementsAre("A taiki", "B start"));
    EXPECT_FALSE(isShown("A"));
    scenes().addScene("C");
    settle();
    EXPECT_EQ(scenes().getTaikiAndTaikiClass(), "A");
    // B and A already wait beneath C, and a third scene on standby is refused.
    EXPECT_THROW(scenes().addScene("A"), std::logic_error);

    scenes().toTaikiFukki();
    EXPECT_THAT(settle(), ElementsAre("C remove", "C delete", "B fukki"));
    scenes().addScene("C");
    settle();
    scenes().toTaikiAndTaikiFukki();
    // Both scenes are removed before either is deleted, the upper one first. B is not woken on the
    // way down to A.
    EXPECT_THAT(settle(), ElementsAre("C remove", "B remove", "C delete", "B delete", "A fukki"));
    EXPECT_TRUE(isShown("A"));
}

TEST_F(Scenes, SuspendAndResumeReachOnlyAStartedSceneAndSwallowItsErrors)
{
    // A has been asked for but has not started, so neither call may reach it.
    scenes()._chudan();
    scenes()._active();
    EXPECT_THAT(settle(), ElementsAre("A start"));
    scenes()._chudan();
    scenes()._active();
    EXPECT_THAT(log, ElementsAre("A chudan", "A active"));
}

TEST_F(Scenes, TheSplashLeadsHomeAndAnUnregisteredClassThrows)
{
    scenes().toScene(StartScene::className);
    waitFor("GameScene", 23 + 64 + 10);
    scenes().toScene("Nowhere");
    // The request for an unknown name is accepted. The error comes out of a later frame, when the
    // switch looks the class up.
    EXPECT_THROW(frames(8), std::logic_error);
}

TEST_F(Scenes, ASwitchInMidSwitchStartsOverAndReplacesThoseOnStandbyToo)
{
    settle();
    scenes().addScene("B");
    settle();
    scenes().toScene("A");
    // Five frames are too few for the new A to start, so it leaves nothing in the log. The gate
    // then counts its full 23 again for C.
    frames(5);
    scenes().toScene("C");
    EXPECT_EQ(framesUntilStarted(), 23);
    EXPECT_THAT(log, ElementsAre("B remove", "A remove", "B delete", "A delete", "C start"));
    EXPECT_EQ(scenes().getTaikiScene(), nullptr);
}

TEST_F(Scenes, ThePushRegistrationStartsOnceForASave)
{
    scenes().push_display();
    scenes().push_display();
    EXPECT_EQ(scenes().pushCnt, 1);
    killAndRestart();
    scenes().push_display();
    // The new run's counter stays at 0, as the registration made before the restart is remembered.
    EXPECT_EQ(scenes().pushCnt, 0);
}

} // namespace
} // namespace lumo
