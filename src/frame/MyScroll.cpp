/*
 * Scrolls a container by changing its y between two limits, MIN_Y at the list's end and MAX_Y at
 * its start. Pointer events only record the touch and drag the container; play_loop does the
 * coasting, the springing back and the hiding of rows. Entering a row places it, lays the hit area
 * anew, measures the limits and then jumps to the end, in that order, because each step uses the
 * one before. The limits go stale when the owner changes the layout, until checkMySize runs again.
 */
#include "frame/MyScroll.h"

#include "frame/util/Utility.h"
#include "platform/Stage.h"

namespace lumo {
namespace {

/// A finger must go further than this many whole points before it drags.
constexpr double dragThreshold = 10;
constexpr double longestTapMs = 200;
constexpr double furthestTap = 50;
/// The share of its speed that the list keeps each frame, and the speed at which it stops.
constexpr double friction = 0.92;
constexpr double slowestSpeed = 0.2;
/// A spring starts at the speed that would cover the overshoot in this many frames.
constexpr double springFrames = 8;
/// The child of a list's container that gives it its size while it has no rows.
constexpr std::string_view backgroundName = "_area";

} // namespace

MyScroll::MyScroll(Container& container)
    : container_(container)
    , hitArea_(std::make_shared<DummySprite>(container.stage()))
{
    hitArea_->_start(container_, container_.localBounds());
    const auto listen = [this](PointerEventType type, std::function<void(Point)> listener) {
        listeners_.push_back(
            container_.on(type, [this, listener = std::move(listener)](const PointerEvent& event) {
                if (isOn_)
                    listener(event.position);
            }));
    };
    listen(pointer::press, [this](Point position) { onPress(position); });
    listen(pointer::move, [this](Point position) { onMove(position); });
    // The velocity of the last drag step is kept, so the next play_loop carries on from it as a
    // fling.
    for (const PointerEventType type : {pointer::release, pointer::leave})
        listen(type, [this](Point) { touch_ = Touch::idle; });
    checkMySize();
    myHeight_ = static_cast<int>(container_.height());
}

void MyScroll::play_loop()
{
    if (!isOn_)
        return;
    if (touch_ == Touch::idle)
        coast();
    updateVisibility();
}

bool MyScroll::_entry(const std::shared_ptr<Node>& item, double height, double x)
{
    return enter(item, height, x, Columns::one);
}

bool MyScroll::_entry_y(const std::shared_ptr<Node>& item, double height, double x)
{
    return enter(item, height, x, Columns::two);
}

void MyScroll::destroyContainer()
{
    for (auto& item : containsObject_) {
        // The slot is emptied but not erased; enter fills the first null slot, so a new list
        // starts again at 0.
        if (item)
            container_.removeChild(*std::exchange(item, nullptr));
    }
    MIN_Y = MAX_Y = 0;
    // Otherwise the new rows would first be measured in mid-drag, and a short list would stay where that was.
    culledAtY_ = 0;
}

void MyScroll::_remove()
{
    _stop();
    hitArea_->_remove();
    listeners_.clear();
    containsObject_.clear();
}

void MyScroll::checkMySize()
{
    const Rect content = container_.bounds();
    const double y = container_.y();
    const double above = Utility::_abs2pt(content.y, y) + roomAtStart;
    double below = Utility::_abs2pt(content.bottom(), y);
    if (const Node* last = lastItem())
        below = std::max(below, last->bounds().bottom() + roomAtEnd);
    view_ = container_.mask() ? container_.mask()->bounds() : Rect{};
    // The end limit puts the content's bottom on the view's bottom, the start limit its top on the
    // view's top. For a view from 100 to 900 and content reaching 2000 below the container's y and
    // 0 above it, y runs from -1100 to 100.
    MIN_Y = (container_.mask() ? view_.bottom() : y) - below;
    MAX_Y = (container_.mask() ? view_.y : y) + above;
    // Content shorter than the view would cross the limits, so both are pinned to the present y
    // and the list stays put.
    if (MAX_Y < MIN_Y)
        MIN_Y = MAX_Y = y;
}

void MyScroll::OrderDepth(double fraction)
{
    container_.setY(MIN_Y + (MAX_Y - MIN_Y) * fraction);
}

bool MyScroll::acceptsTap(const PointerEvent& tap) const
{
    return container_.stage().clock().elapsedMs() - downT_ <= longestTapMs
        && Utility::_abs2pt(tap.position.y, mY_) <= furthestTap;
}

const Node* MyScroll::lastItem() const
{
    // Filled slots come before the first null one, so the item just before it is the last entered.
    const auto end = std::ranges::find(containsObject_, nullptr);
    return end == containsObject_.begin() ? nullptr : std::prev(end)->get();
}

bool MyScroll::enter(const std::shared_ptr<Node>& item, double height, double x, Columns columns)
{
    // An item that holds the container cannot also become its child.
    if (!item || item.get() == &container_ || container_.isInside(*item))
        return false;
    container_.addChild(item);
    if (x != 0)
        item->setX(x);

    const auto slot
        = static_cast<std::size_t>(std::ranges::find(containsObject_, nullptr) - containsObject_.begin());
    containsObject_.resize(std::max(containsObject_.size(), slot + 1));
    containsObject_[slot] = item;
    // Relisting puts the background before the rows, whose heights were recorded without it.
    const std::size_t row = slot > 0 && containsObject_.front()->name() == backgroundName ? slot - 1 : slot;
    const double slotHeight = slotHeights_[row] = height > 0 ? height : item->height();

    // Rows are centred on their origin. A first row of 200 in a container 800 high gets y -300, so
    // its top edge lies at -400, the top of a box of 800 centred on 0.
    if (row == 0)
        item->setY(columns == Columns::two && height > 0 ? -height : (slotHeight - myHeight_) / 2);
    else if (columns == Columns::two && row % 2 == 1)
        item->setY(containsObject_[slot - 1]->y());
    else
        item->setY(containsObject_[slot - 1]->y() + (slotHeights_[row - 1] + slotHeight) / 2);

    layHitArea(columns);
    checkMySize();
    OrderDepth(listEnd);
    return true;
}

void MyScroll::layHitArea(Columns columns)
{
    // Taken out before measuring, or the old rectangle would count as content and the area could
    // never shrink.
    hitArea_->_remove();
    const Rect content = container_.localBounds();
    const Node* mask = container_.mask();
    // A short single column takes the mask's box instead, so that the empty space below its rows
    // can be dragged too.
    const bool isShort = columns == Columns::one && mask && content.height < mask->height();
    hitArea_->_start(container_, isShort ? mask->localBounds() : content);
}

void MyScroll::onPress(Point position)
{
    if (touch_ == Touch::pressed)
        return;
    touch_ = Touch::pressed;
    downT_ = container_.stage().clock().elapsedMs();
    mY_ = fingerY_ = position.y;
    spring_ = Spring::none;
    lastDragStep_ = velocity_ = 0;
}

void MyScroll::onMove(Point position)
{
    // The distance is cut to whole points, so 10.9 is not yet a drag and 11 is. Until then
    // fingerY_ stays at the press, and the first drag step covers the whole distance at once.
    if (touch_ == Touch::pressed && std::trunc(Utility::_abs2pt(fingerY_, position.y)) > dragThreshold)
        touch_ = Touch::dragging;
    if (touch_ != Touch::dragging)
        return;
    lastDragStep_ = position.y - std::exchange(fingerY_, position.y);
    container_.moveBy({0, lastDragStep_});
    if (spring_ == Spring::none)
        velocity_ = lastDragStep_;
}

void MyScroll::coast()
{
    double y = container_.y();
    if (spring_ == Spring::none && (y < MIN_Y || y > MAX_Y)) {
        spring_ = y < MIN_Y ? Spring::towardEnd : Spring::towardStart;
        // At y 180 with MAX_Y at 100, the overshoot of 80 gives a speed of -10, which friction
        // cuts to -9.2 before the first move.
        velocity_ = (std::clamp(y, MIN_Y, MAX_Y) - y) / springFrames;
    }
    if (velocity_ == 0)
        return;

    velocity_ *= friction;
    // Without a fling behind it, the spring is aimed anew on every frame.
    if (std::trunc(lastDragStep_) == 0)
        spring_ = Spring::none;
    if (std::abs(velocity_) < slowestSpeed) {
        velocity_ = 0;
        spring_ = Spring::none;
    }
    y += velocity_;
    // A spring that reaches its limit lands exactly on it, so no overshoot is left to start
    // another.
    if ((spring_ == Spring::towardStart && y <= MAX_Y) || (spring_ == Spring::towardEnd && y >= MIN_Y)) {
        y = spring_ == Spring::towardStart ? MAX_Y : MIN_Y;
        velocity_ = 0;
        spring_ = Spring::none;
    }
    container_.setY(y);
}

void MyScroll::updateVisibility()
{
    if (container_.y() == culledAtY_ || view_.isEmpty())
        return;
    culledAtY_ = container_.y();
    // The hit area is the one child that is not listed. Any other difference means that children
    // came or went without enter, so the list is taken from the container again.
    if (std::ssize(containsObject_) != container_.childCount() - 1)
        relistChildren();

    for (const auto& item : containsObject_) {
        if (!item || (item != containsObject_.front() && keepsOwnVisibility && keepsOwnVisibility(*item)))
            continue;
        const double y = item->y() + container_.y();
        // A whole height is allowed where half would do for a centred row, so rows appear a little
        // before they come into view.
        const double margin = item->height();
        item->setVisible(y + margin >= view_.y && y - margin <= view_.bottom());
    }
}

void MyScroll::relistChildren()
{
    containsObject_ = container_.children();
    std::erase_if(containsObject_, [](const auto& child) { return dynamic_cast<DummySprite*>(child.get()); });
    checkMySize();
}

} // namespace lumo
