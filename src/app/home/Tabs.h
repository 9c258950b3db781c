#pragma once

#include "screens/tabs/FotterMC.h"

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
class Tabs {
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

    GameScene& scene_;
    std::optional<FooterButton> openButton_;
};

} // namespace lumo
