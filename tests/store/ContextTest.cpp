/*
 * Tests how stores behave once they are tied to a stage: when they may write, which of the two
 * copies a save goes to, and what the user is told when a save is ruined or fails. The rig
 * supplies the stage and its activation signals, and a faulty storage between the stores and the
 * real one makes chosen operations fail. A store picks up the context when it is opened, so
 * opening it before or after setContext is a case of its own. Ruined data must stay untouched
 * until the user has confirmed the reset.
 */
#include "backends/headless/Rig.h"
#include "platform/display/Clip.h"
#include "store/FaultyStorage.h"
#include "store/SaveData.h"
#include "store/StoreFixture.h"

namespace lumo {
namespace {

using store::counterOf;

class ContextTest : public StoreFixture {
protected:
    ContextTest()
    {
        // The predicate names the nodes that the dialog must stay below; here it is the one with
        // the symbol ad.
        run.setContext(root, [](const Node& node) { return node.symbol() == "ad"; });
    }

    /// The counters of the primary and the secondary copy.
    std::pair<int, int> counters() { return {counterOf(stored("lumo_prim")), counterOf(stored("lumo_seco"))}; }

    // Leaves a master entry beside a primary copy that cannot be read, so the store finds a ruined
    // save rather than none at all.
    void ruinSave()
    {
        put(R"({"lumo_master":1})");
        setBytes("lumo_prim", "ruined");
    }

    Rig rig;
    Container& root = rig.stage.top().add<Container>(rig.stage, "root");
    FaultyStorage faulty{storage};
    // Declared last and so destroyed first, while the storage and the root it refers to still
    // exist.
    SaveStores run{faulty};
};

TEST_F(ContextTest, SavesFollowTheAppsActivation)
{
    // The save made from inside the deactivate signal must still be written, whereas one that
    // comes after the signal is refused, as the next test shows.
    const Handle saveOnLeaving = rig.stage.deactivate.connect([this] { run.getLocal("lumo").flush(); });
    MyFileObject& store = run.getLocal("lumo");
    store.flush();
    rig.stage.deactivate.emit();
    EXPECT_EQ(counters(), std::pair(1, 2));

    rig.stage.activate.emit();
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(counters(), std::pair(3, 2));

    rig.stage.deactivate.emit();
    rig.stage.exiting.emit();
    EXPECT_TRUE(store.flush());
    // From (3, 2) the counters go to (3, 5): the saves from leaving onwards all land in the
    // secondary copy, and the primary keeps the last state from before.
    EXPECT_EQ(counters(), std::pair(3, 5));
}

TEST_F(ContextTest, NothingIsWrittenInTheBackground)
{
    MyFileObject& store = run.getLocal("lumo");
    rig.stage.deactivate.emit();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(root.childCount(), 0) << "told as a failed save";
    rig.stage.activate.emit();
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(counters(), std::pair(2, 1));
}

TEST_F(ContextTest, AFailedSavePinsTheCopyLastAttempted)
{
    MyFileObject& store = run.getLocal("lumo");
    faulty.failNext();
    EXPECT_FALSE(store.flush());
    rig.stage.deactivate.emit();
    // After a failed save the store still writes once the app is deactivated, unlike in the test
    // above.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(counters(), std::pair(2, 1));
}

TEST_F(ContextTest, AStoreOpenedBeforeTheContextIgnoresIt)
{
    MyFileObject& store = restart();
    stores->setContext(root);
    store.viewAlertMessage();
    // For a store without a context the signal does not stop saving, and the alert asked for above
    // has put nothing on the stage.
    rig.stage.deactivate.emit();
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_TRUE(store.flush());
}

TEST_F(ContextTest, TheDialogAsksTwiceAndThenResetsEveryStore)
{
    MyFileObject& other = run.getLocal("other");
    other.data().slot("a") = 1;
    other.flush();
    ruinSave();
    run.getLocal("lumo").viewAlertMessage();
    // Opening the ruined store has already raised the dialog, and asking for it again must not add
    // another.
    EXPECT_EQ(root.childCount(), 1);
    // While the question is open no store may write, not even one whose own save is good.
    EXPECT_FALSE(other.flush());

    // Taken once, so that both taps hit the same spot. A hasty double tap then gets no further
    // than the second question, and the ruined bytes remain.
    const Point firstButton = rig.node("init_btn").toStage({});
    rig.tapAt(firstButton);
    rig.tapAt(firstButton);
    rig.frames(3);
    EXPECT_EQ(rig.clip("dialog").currentFrame(), 2);
    EXPECT_FALSE(rig.isShown("restart_dialog"));
    EXPECT_EQ(bytesOf("lumo_prim"), "ruined");

    rig.tap("init_btn");
    EXPECT_TRUE(rig.isShown("restart_dialog"));
    EXPECT_FALSE(rig.isShown("dialog"));
    EXPECT_FALSE(other.flush());
    // The reset covers the other store too, though its data was sound. Saving works again only
    // after a restart.
    EXPECT_EQ(stored("other_prim"), store::freshData());
    EXPECT_TRUE(restart().flush());
}

TEST_F(ContextTest, TheDialogStaysOnTopOfAllButTheFullScreenAd)
{
    Node& scene = root.add<Container>(rig.stage, "scene");
    ruinSave();
    run.getLocal("lumo");
    const Node& dialog = rig.node("MFO_ALERT_DIALOG");
    const Node& popUp = root.add<Container>(rig.stage, "pop-up");
    rig.frames(1);
    // The pop-up was added above the dialog, and one frame later the dialog is on top again, at
    // index 2 after scene and pop-up.
    EXPECT_EQ(root.childIndex(dialog), 2);

    Node& ad = root.add<Container>(rig.stage, "ad");
    root.add<Container>(rig.stage, "cover");
    rig.frames(1);
    // The order is now scene, pop-up, cover, dialog, ad: the ad is lifted above the cover that was
    // added after it.
    EXPECT_EQ(root.childIndex(dialog), 3);
    EXPECT_EQ(root.childIndex(ad), 4);

    root.removeChild(ad);
    rig.frames(1);
    // Index 3 is the top place, so the scene now covers the dialog until the next frame puts the
    // dialog back there.
    root.setChildIndex(scene, 3);
    rig.frames(1);
    EXPECT_EQ(root.childIndex(dialog), 3);
    EXPECT_EQ(root.childIndex(popUp), 0);
}

TEST_F(ContextTest, AStoreOpenedBeforeTheContextOffersTheResetOfARuinedSave)
{
    ruinSave();
    MyFileObject& store = restart();
    EXPECT_EQ(bytesOf("lumo_prim"), "ruined");
    stores->setContext(root);
    EXPECT_TRUE(rig.isShown("MFO_ALERT_DIALOG/dialog"));
    rig.stage.deactivate.emit();
    // Refused although the store was opened without a context, since writing would destroy the
    // ruined copy before the user has agreed.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(bytesOf("lumo_prim"), "ruined");

    rig.tap("init_btn");
    rig.tap("init_btn");
    EXPECT_EQ(rig.clip("restart_dialog").currentFrame(), 1);
    EXPECT_EQ(stored("lumo_prim"), store::freshData());
    EXPECT_TRUE(restart().flush());
}

TEST_F(ContextTest, AResetThatCannotWriteSaysThatThisDeviceCannotSave)
{
    ruinSave();
    run.getLocal("lumo");
    rig.tap("init_btn");
    // Set between the two taps, so the reset itself is what fails. The closing dialog then shows
    // frame 2 instead of 1, and the old bytes stay.
    faulty.fails = [](int) { return true; };
    rig.tap("init_btn");
    EXPECT_TRUE(rig.isShown("restart_dialog"));
    EXPECT_EQ(rig.clip("restart_dialog").currentFrame(), 2);
    EXPECT_EQ(bytesOf("lumo_prim"), "ruined");
}

TEST_F(ContextTest, ASaveThatFailsInPlayIsToldOnceAndTriedAgainAtEachChange)
{
    MyFileObject& store = run.getLocal("lumo");
    const auto change = [&store](int turn) {
        store.data().slot("turn") = turn;
        return store.flush();
    };
    // Counts visible children only, because a closed notice may remain in the tree.
    const auto notices = [this] {
        return std::ranges::count_if(root.children(), [](const auto& child) { return child->isShown(); });
    };
    ASSERT_TRUE(change(1));
    // A disk that fills, or turns read-only: every write from the next one on fails.
    faulty.error = StorageError::write;
    // The limit is worked out once, when the lambda is made: after 7 operations it is 8, and
    // number 8 and all later ones fail.
    faulty.fails = [from = faulty.operations + 1](int number) { return number >= from; };

    EXPECT_FALSE(change(2));
    EXPECT_TRUE(rig.isShown("MFO_ALERT_DIALOG/unsaved_dialog"));
    EXPECT_FALSE(rig.isShown("MFO_ALERT_DIALOG/dialog"));
    EXPECT_FALSE(change(3));
    EXPECT_EQ(notices(), 1);
    rig.tap("unsaved_dialog/close_btn");
    rig.frames(1);
    EXPECT_EQ(notices(), 0);
    EXPECT_FALSE(change(4));
    EXPECT_EQ(notices(), 0) << "told again before any save succeeded";
    EXPECT_EQ(restart().data()["turn"], 1) << "the copy that was good";

    faulty.fails = [](int) { return false; };
    // A save that succeeds makes the next failure worth telling again.
    EXPECT_TRUE(change(5));
    EXPECT_EQ(restart().data()["turn"], 5);
    faulty.fails = [from = faulty.operations + 1](int number) { return number >= from; };
    EXPECT_FALSE(change(6));
    EXPECT_TRUE(rig.isShown("unsaved_dialog")) << "a new failure after a good save";
    EXPECT_EQ(notices(), 1);
}

TEST_F(ContextTest, AStorageThatBreaksDownInPlayIsToldOnceThoughAFailureWasToldBefore)
{
    // Before the breakdown: nothing, a failed save whose notice was closed, or one whose notice is still open.
    for (const int earlierFailures : {0, 1, 2}) {
        SCOPED_TRACE(earlierFailures);
        // Each round starts from empty storage with stores of its own, so that no earlier failure
        // is remembered.
        wipe();
        FaultyStorage breaking(storage);
        SaveStores game(breaking);
        game.setContext(root);
        MyFileObject& store = game.getLocal("lumo");
        ASSERT_TRUE(store.flush());
        breaking.error = StorageError::write;
        breaking.fails = [](int) { return true; };
        // Both 1 and 2 make a single failed save; the number only decides whether its notice is
        // closed before the breakdown.
        if (earlierFailures > 0) {
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(rig.clip("unsaved_dialog").currentFrame(), 1);
            if (earlierFailures == 1)
                rig.tap("close_btn");
        }

        breaking.error = StorageError::breakdown;
        EXPECT_FALSE(store.flush());
        ASSERT_TRUE(rig.isShown("unsaved_dialog")) << "saving has stopped until the app starts again";
        EXPECT_EQ(rig.clip("unsaved_dialog").currentFrame(), 2);
        // A notice that is still open changes from frame 1 to 2 instead of getting a second one
        // beside it.
        EXPECT_EQ(root.childCount(), 1);
        rig.tap("close_btn");
        breaking.fails = [](int) { return false; };
        // The storage works again, but after a breakdown the store stays shut, and it does not
        // repeat the notice.
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(rig.isShown("unsaved_dialog"));
    }
}

TEST_F(ContextTest, AStoreOpenedBeforeTheContextTellsOfItsFailedSavesThere)
{
    FaultyStorage early(storage);
    // A separate set of stores is needed, because the fixture's own already has its context.
    SaveStores game(early);
    MyFileObject& store = game.getLocal("lumo");
    early.fails = [](int) { return true; };
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(root.childCount(), 0);
    // The failure had no stage to appear on, so it is remembered and told as soon as there is one.
    game.setContext(root);
    EXPECT_TRUE(rig.isShown("unsaved_dialog"));
    rig.tap("close_btn");

    early.fails = [](int) { return false; };
    EXPECT_TRUE(store.flush());
    early.fails = [](int) { return true; };
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(rig.isShown("unsaved_dialog"));
}

} // namespace
} // namespace lumo
