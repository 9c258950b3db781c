#pragma once

#include "screens/tabs/FotterMC.h"
#include "screens/tabs/FriendList.h"
#include "screens/tabs/SettingScene.h"
#include "screens/tabs/TimeLine.h"

namespace lumo {

class GameScene;

enum class OpenScreen {
    none = 0,
    TIME_LINE = 100,
    FRIEND_LIST = 101,
    SETTING = 102,
    TALK_LIST = 103,
    TALK_GAMEN = 104
};

/// Switches between the home scene's four tabs, building each on its first use.
class Tabs : FriendList::Owner, SettingScene::Owner {
public:
    explicit Tabs(GameScene& scene)
        : scene_(scene)
    {
    }

    /// The player has tapped a footer button.
    void _fotterBtn(FooterButton button);
    void onFotterBtn(FooterButton button);
    /// One frame of the open tab.
    void _loop();
    void reloadTimeLine();

private:
    void stopAll();
    void call_friendList();
    void call_talkList();
    void call_timeLine();
    void call_setting();
    void open(OpenScreen screen, Tab& tab);

    void openProfile(CharNo c) override;
    void replayEnding(CharNo c, Ending ending) override;
    void openProfPop2(std::function<void()> onAccepted) override;

    GameScene& scene_;
    std::optional<FooterButton> openButton_;
    FriendList* friendList = nullptr;
    TimeLine* timeLine = nullptr;
    SettingScene* setting = nullptr;
    /// One of those three; null while the talk list is the open tab.
    Tab* openTab_ = nullptr;
};

} // namespace lumo
