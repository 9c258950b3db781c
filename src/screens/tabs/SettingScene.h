#pragma once

#include "screens/tabs/Tab.h"

namespace lumo {

/// The settings tab: name, review, sharing, two switches and the privacy page, over a rectangle ad.
class SettingScene : public Tab {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// Asks for a new name, with the ads out of its way.
        virtual void openProfPop2(std::function<void()> onAccepted) = 0;
    };

    SettingScene(const GameContext& game, Owner& owner);

    void _start() override;

    /// Open the ghost-story (kaidan) page, and a chat app's share page; no button is bound to either.
    void _kaidan();
    void _line();

private:
    /// Shows the rectangle ad in its frame, unless the ads are switched off.
    void _start_adRectan();
    void showSwitches();
    void _prof();
    void _review();
    void _tw();
    void _push();
    void _sound();
    /// Opens the consultation (soudan) page; its button is hidden in this edition.
    void _soudan();
    void _pri_btn();
    void click() { game_.soundMaster.playSE("click"); }

    Owner& owner_;
    Clip& _container = clip("_Container");
    Node& review_btn = _container.child("review_btn");
    Clip& push_btn = _container.clip("push_btn");
    Clip& sound_btn = _container.clip("sound_btn");
    /// The frame around the ad.
    Node& _waku11 = _container.child("_waku11");
};

} // namespace lumo
