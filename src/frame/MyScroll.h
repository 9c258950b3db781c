#pragma once

#include "frame/input/DummySprite.h"

namespace lumo {

/// Turns a masked container into a vertical list that follows the finger, flings, and springs back from
/// its ends. Rows are drawn centred on their origin, and those outside the view are hidden. The container
/// must outlive the scroller; its owner drives it with `play_loop`.
class MyScroll {
public:
    /// The fractions of OrderDepth.
    static constexpr double listStart = 1;
    static constexpr double listEnd = 0;

    /// It starts switched off.
    explicit MyScroll(Container& container);
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    /// While it is off, it sees no pointer and does not move.
    void _start() { isOn_ = true; }
    void _stop() { isOn_ = false; }
    /// One frame.
    void play_loop();

    /// Adds a row below the last, in a slot of that height (its own for 0), and shows the end of the list.
    /// An `x` of 0 leaves the row's as it is. False when the container refuses the row.
    bool _entry(const std::shared_ptr<Node>& item, double height = 0, double x = 0);
    /// The same for a list of two columns: every second row stands level with the one before.
    bool _entry_y(const std::shared_ptr<Node>& item, double height = 0, double x = 0);
    /// Takes every listed item out of the container.
    void destroyContainer();
    /// Lets go of the container for good; the rows stay in it.
    void _remove();

    /// Measures the list again; call it after changing the layout.
    void checkMySize();
    /// Scrolls to a fraction of the way, from `listEnd` to `listStart`.
    void OrderDepth(double fraction);
    void stopFling() { velocity_ = 0; }

    bool isDragging() const { return touch_ == Touch::dragging; }
    /// Whether a tap on a row was quick and still enough to be meant as one, and not as a drag.
    bool acceptsTap(const PointerEvent& tap) const;
    /// The item entered last; null for none.
    const Node* lastItem() const;

    /// Items after the first for which this is true are shown and hidden by the owner alone.
    std::function<bool(const Node&)> keepsOwnVisibility;
    /// How much further the list scrolls, from its next measuring on: above its start, and below its last item.
    double roomAtStart = 0;
    double roomAtEnd = 0;

private:
    enum class Touch { idle, pressed, dragging };
    enum class Spring { none, towardEnd, towardStart };
    enum class Columns { one, two };

    bool enter(const std::shared_ptr<Node>& item, double height, double x, Columns columns);
    void layHitArea(Columns columns);
    void onPress(Point position);
    void onMove(Point position);
    void coast();
    void updateVisibility();
    void relistChildren();

    Container& container_;
    const std::shared_ptr<DummySprite> hitArea_;
    std::vector<Handle> listeners_;
    bool isOn_ = false;

    /// The listed items in the order of entry; a slot is null once its item was taken out.
    std::vector<std::shared_ptr<Node>> containsObject_;
    std::map<std::size_t, double> slotHeights_;
    /// The container's height when the scroller was built: the first row hangs from the top of that.
    int myHeight_ = 0;

    /// The mask's box; the container's y at the list's end and at its start; its y at the last culling.
    Rect view_;
    double MIN_Y = 0;
    double MAX_Y = 0;
    double culledAtY_ = 0;

    Touch touch_ = Touch::idle;
    Spring spring_ = Spring::none;
    /// When and at which stage y the last press began.
    double downT_ = 0;
    double mY_ = 0;
    double fingerY_ = 0;
    double lastDragStep_ = 0;
    /// In points a frame.
    double velocity_ = 0;
};

} // namespace lumo
