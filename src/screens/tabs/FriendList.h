#pragma once

#include "frame/MyScroll.h"
#include "screens/endings/Kakunin_pop.h"
#include "screens/endings/kakeraDialog2.h"
#include "screens/tabs/FlyingPopUp.h"
#include "screens/tabs/FriendListMC.h"
#include "screens/tabs/Tab.h"

namespace lumo {

/// The tab with a card for each character, and the way back into the endings that have been seen.
class FriendList : public Tab, FriendListMC::Owner, kakeraDialog2::Owner, Kakunin_pop::Owner {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual void openProfile(CharNo c) = 0;
        virtual void replayEnding(CharNo c, Ending ending) = 0;
    };

    FriendList(const GameContext& game, Owner& owner);

    void _start() override { _load(); }
    void _stop() override;
    void _loop() override;

private:
    /// Builds the cards anew from the save.
    void _load();
    void _reset();
    void scroll_init();

    bool acceptsTap(const PointerEvent& tap) const override { return myScroll_->acceptsTap(tap); }
    void _tap(CharNo c) override { owner_.openProfile(c); }
    void _heart_tap(CharNo c, const Node& heart) override;
    void openKakuninPop(CharNo c, Ending ending, const Node& icon) override;

    void kakera_vanish() override { gate_.fadeOut(); }
    void ending_set(CharNo c) override { owner_.replayEnding(c, Ending::afterStory); }

    void onKakuninOk(CharNo c, Ending ending) override;
    void onKakuninCancel() override { kakunin_vanish(); }
    /// False when the confirmation was not open.
    bool kakunin_vanish();

    Owner& owner_;
    Clip& _container = clip("_container");
    const double containerRestingY_ = _container.y();
    std::optional<MyScroll> myScroll_;
    std::vector<std::shared_ptr<FriendListMC>> listMC_;
    kakeraDialog2& kakera_pop;
    Kakunin_pop& kakunin_pop;
    FlyingPopUp gate_{kakera_pop};
    FlyingPopUp confirmation_{kakunin_pop};
};

} // namespace lumo
