#pragma once

#include "app/home/Cards.h"
#include "app/home/EndingFlow.h"
#include "app/home/FirstRunFlow.h"
#include "app/home/Tabs.h"
#include "app/home/TalkHost.h"
#include "frame/scene/SceneController.h"
#include "screens/tabs/FotterMC.h"
#include "screens/tabs/TalkList.h"

namespace lumo {

/// The home scene, the only one that the game shows. It runs the main loop, and joins the rules to the
/// screens; each group of screens has a host of its own in home/, and the hosts reach each other through it.
class GameScene : public IFScene, RulesListener, TalkList::Owner {
public:
    static constexpr const char* className = "GameScene";

    GameScene(const GameContext& context, SceneController& sceneController);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override;
    void _active() override { rules.clock._active(); }

    /// Refreshes the talk list and the footer's badges.
    void _reload() override;
    void fotter_reload();
    /// Whether the talk screen of that character should show that there is news elsewhere.
    bool isDispTalkSceneBadge(CharNo c) const;

    /// Counts a change of tab or an exit from the talk screen; every fourth brings an interstitial.
    void countTowardInterstitial() { ++interAdCnt_; }
    /// Stops every ad slot, or every one but the footer's banner.
    void stopAds();
    void stopAds_2();

    const GameContext& game;
    SceneController& scenes;
    Rules rules;
    OpenScreen openScreen = OpenScreen::none;
    TalkList& talkList;
    FotterMC& _fotter;
    Tabs tabs{*this};
    TalkHost talk{*this};
    Cards cards{*this};
    EndingFlow endings{*this};
    FirstRunFlow firstRun{*this};

private:
    void onUnlocked(CharNo c) override { talkList._new_entry(c); }
    void onMovedToTop(CharNo c) override;
    bool onArrival(CharNo c) override;
    void onPost(CharNo c) override;

    bool _tapList(CharNo c) override { return talk._tapList(c); }
    bool isListCovered() const override;
    bool isListOpen() const override { return openScreen == OpenScreen::TALK_LIST; }
    bool overlapsBars(const Node& row) const override { return row.overlaps(_header) || row.overlaps(_fotter); }

    int charactersNeedingAttention() const;

    Node& _header = child("_header");
    /// The opening of the first tab brings it to 0.
    int interAdCnt_ = -1;
    Handle loop_;
};

} // namespace lumo
