#pragma once

#include "frame/MyScroll.h"
#include "screens/tabs/Tab.h"

namespace lumo {

/// The tab with the characters' posts, the newest on top.
class TimeLine : public Tab {
public:
    /// `onPostsSeen` is called when the count of unseen posts has gone back to 0.
    TimeLine(const GameContext& game, std::function<void()> onPostsSeen);

    void _start() override { _load(); }
    void _loop() override { myScroll_->play_loop(); }
    /// Marks every post as seen and builds the boxes anew from the save.
    void _load();

private:
    void markPostsSeen();
    void _reset();

    const std::function<void()> onPostsSeen_;
    Clip& _container = clip("_container");
    const double containerRestingY_ = _container.y();
    std::optional<MyScroll> myScroll_;
};

} // namespace lumo
