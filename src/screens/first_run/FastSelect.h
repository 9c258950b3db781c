#pragma once

#include "frame/MyScroll.h"
#include "screens/first_run/selectKakunin.h"
#include "screens/first_run/selectSaisyu.h"

namespace lumo {

/// The choice of the first partner: a list of the six, a card for the one tapped, and a last confirmation.
class FastSelect : public Clip, selectKakunin::Owner, selectSaisyu::Owner {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void close_select(CharNo c) = 0;
        virtual void onSelectGone() = 0;
    };

    FastSelect(const GameContext& game, Owner& owner);

    void _start();
    void _loop();

private:
    void addRow(CharNo c);
    void openKakuninPop(CharNo c, Point from);
    /// Closes both confirmations.
    void kakunin_vanish();

    // Kettei is a decision: the player has said yes.
    void onKakuninKettei(CharNo c) override { saisyuPop._open(c); }
    void onKakuninCancel() override { kakunin_vanish(); }
    void onSaisyuKettei(CharNo c) override;
    void onSaisyuCancel() override { kakunin_vanish(); }

    const GameContext& game_;
    Owner& owner_;
    Clip& _container = clip("_container");
    /// Holds the shade and both confirmations; while one is open, they take every tap.
    Node& popUps = child("popUps");
    Node& shade = child("popUps/shade");
    selectKakunin& profileBox;
    selectSaisyu& saisyuPop;
    std::optional<MyScroll> myScroll_;
    StepFade fade_{*this};
    Tween shadeFade_{stage()};
    Tween leaving_{stage()};
};

} // namespace lumo
