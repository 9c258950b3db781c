#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

#include <optional>

namespace lumo {

struct PaintedPage;

/// A window on a painted page, white without one. A drag scrolls it, and a tap may hit a link.
class PageNode final : public Container {
public:
    explicit PageNode(Stage& stage);

    Size size() const { return size_; }
    void setSize(Size size);
    /// Keeps the scroll position, as far as the page is long enough.
    void setPage(std::shared_ptr<const PaintedPage> page);
    void scrollTo(double offset);

    Signal<std::string> linkTapped;

private:
    /// A finger that came down on the page. It is followed all over the stage.
    struct Touch {
        Point start;
        double startOffset;
        bool isDrag;
        Handle moves;
        Handle release;
        Handle loss;
    };

    void press(Point position);
    void move(Point position);
    void release(Point position);
    double clamped(double offset) const;
    void refresh();

    Bitmap& window_;
    std::shared_ptr<const PaintedPage> page_;
    Size size_;
    double offset_ = 0;
    Handle presses_;
    std::optional<Touch> touch_;
};

} // namespace lumo
