/*
 * Runs a scrolling list whose rows are built blank and get their characters later, by place in the
 * saved talk order. _init has to come first, since it makes the scroller that _loop, _new_entry
 * and the row taps work with. Scrolling and new rows lead to scrollMoved, which places, starts or
 * stops the in-feed ad.
 */
#include "screens/tabs/TalkList.h"

#include "screens/ListAreas.h"

namespace lumo {
namespace {

constexpr double rowGap = 10;

} // namespace

TalkList::TalkList(const GameContext& game, Rules& rules, Owner& owner)
    : Clip(game.stage, "TalkList")
    , game_(game)
    , rules_(rules)
    , owner_(owner)
{
    growListAreas(*this, game.app);
}

void TalkList::_init()
{
    if (game_.save.dropLegacyLineOrderSlot())
        game_.save.flush();

    if (myScroll_)
        myScroll_->_remove();
    for (const auto& row : std::exchange(listMC_, {}))
        row->removeFromParent();
    if (const auto former = std::exchange(adRow_, nullptr))
        former->removeFromParent();

    _container.setY(containerRestingY_);
    MyScroll& scroll = myScroll_.emplace(_container);
    // The cast gives null for the advert row, so that row keeps its own visibility, as does a
    // ListMC while it has no item.
    scroll.keepsOwnVisibility = [](const Node& item) {
        const auto* row = dynamic_cast<const ListMC*>(&item);
        return !row || !row->hasItem();
    };
    scroll._start();

    adFlg_ = game_.adManager.sinsaCheck();
    if (adFlg_) {
        adRow_ = std::make_shared<ListAd>(stage());
        enter(adRow_);
    }
    for (int count = rules_.unlocks.unlockedCount(); count > 0; --count)
        addRow();
}

void TalkList::_stop()
{
    adFlg_ = false;
    hide();
}

void TalkList::_loop()
{
    if (!myScroll_)
        return;
    // Whole pixels are compared: going from 10.2 to 10.9 counts as no move, from 10.9 to 11.1 as
    // one.
    const auto formerY = static_cast<int>(_container.y());
    myScroll_->play_loop();
    if (static_cast<int>(_container.y()) != formerY || myScroll_->isDragging())
        scrollMoved();
}

void TalkList::_reload()
{
    // Before the first filling the rows hold no characters, so the check would take started ones
    // for missing and reset a good order.
    if (hasReloaded_)
        repairOrder();
    int place = 0;
    for (const auto& row : listMC_)
        row->_reload(game_.save.talkOrder(++place));
    hasReloaded_ = true;
}

void TalkList::_new_entry(CharNo c)
{
    // With 3 rows and 3 unlocked characters nothing is added, so a repeated call makes no second
    // row.
    if (!isCharacter(c) || !myScroll_ || std::ssize(listMC_) >= rules_.unlocks.unlockedCount())
        return;
    addRow();
    _reload();
    scrollMoved();
}

void TalkList::scrollMoved()
{
    if (game_.adManager.isOverlayUp() || owner_.isListCovered()) {
        _stop_adFeed();
        return;
    }
    if (!adRow_)
        return;
    game_.ads.ad_feed_600._set_position(&adRow_->_ad);
    if (owner_.overlapsBars(*adRow_)) {
        _stop_adFeed();
    } else if (owner_.isListOpen() && !adFlg_) {
        _start_adFeed();
        adFlg_ = true;
    }
}

void TalkList::_start_adFeed()
{
    if (adRow_)
        game_.ads.ad_feed_600._start_no_reload(&adRow_->_ad);
}

void TalkList::addRow()
{
    const auto& row = listMC_.emplace_back(std::make_shared<ListMC>(game_, rules_));
    // The capture refers to the row itself, not to its slot in listMC_, which moves when the
    // vector grows. The character is read at the tap, as a reload may have changed it.
    game_.myClickManager.addQuietListener(*row, [this, &row = *row](const PointerEvent& tap) {
        if (myScroll_->acceptsTap(tap))
            _tapList(row.chargeNo());
    });
    enter(row);
}

void TalkList::enter(const std::shared_ptr<Node>& row)
{
    myScroll_->_entry(row, row->height() + rowGap);
    myScroll_->OrderDepth(MyScroll::listStart);
}

void TalkList::repairOrder()
{
    // One character that is started or has a positive check_endsu, yet has no row, is enough to
    // reset the whole order.
    const auto isMissing = [this](CharNo c) {
        const bool belongs = game_.save.conversation(c).isStarted() || game_.tables.check_endsu(c) > 0;
        return belongs && std::ranges::none_of(listMC_, [c](const auto& row) { return row->chargeNo() == c; });
    };
    if (std::ranges::any_of(allCharacters, isMissing)) {
        game_.save.resetTalkOrderToLineOrder();
        game_.save.flush();
    }
}

void TalkList::_tapList(CharNo c)
{
    if (!owner_._tapList(c))
        return;
    game_.soundMaster.playSE("click");
    _stop();
}

void TalkList::_stop_adFeed()
{
    game_.ads.ad_feed_600._stop();
    adFlg_ = false;
}

} // namespace lumo
