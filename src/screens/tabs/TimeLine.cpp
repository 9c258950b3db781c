/*
 * Rebuilds the column of post boxes from the save each time the tab starts. _load clears the
 * unseen count, empties the scroller, then enters one box per post, while _loop drives the
 * scroller that the constructor made.
 */
#include "screens/tabs/TimeLine.h"

#include "screens/ListAreas.h"
#include "screens/tabs/TimeLineBox.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double boxGap = 5;

} // namespace

TimeLine::TimeLine(const GameContext& game, std::function<void()> onPostsSeen)
    : Tab(game, "TimeLine")
    , onPostsSeen_(std::move(onPostsSeen))
{
    growListAreas(*this, game.app);
    myScroll_.emplace(_container)._start();
}

void TimeLine::_load()
{
    markPostsSeen();
    _reset();
    // The reversal works on a copy, so the order in the save stays as it is.
    std::vector<TimeLineEntry> newestFirst = game_.save.posts();
    std::ranges::reverse(newestFirst);
    for (const TimeLineEntry& entry : newestFirst) {
        if (entry.c == TimeLineBox::advert)
            continue;
        const auto box = std::make_shared<TimeLineBox>(game_, *myScroll_);
        box->setData(entry.c, entry.index, entry.time);
        myScroll_->_entry(box, box->height() + boxGap);
    }
    // Adverts are skipped above, so a save that holds nothing else also brings up this node.
    child("quiet").setVisible(myScroll_->lastItem() == nullptr);
    myScroll_->checkMySize();
    myScroll_->OrderDepth(MyScroll::listStart);
}

void TimeLine::markPostsSeen()
{
    if (game_.save.unseenPosts() == 0)
        return;
    // The 0 is stored before the callback runs, so a listener that reads the save finds it there.
    game_.save.setUnseenPosts(0);
    game_.save.flush();
    onPostsSeen_();
}

void TimeLine::_reset()
{
    myScroll_->destroyContainer();
    // A fling left over from the last visit would carry the newest post out of sight.
    myScroll_->stopFling();
    _container.setY(containerRestingY_);
}

} // namespace lumo
