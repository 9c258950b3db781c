/*
 * Shows a scrolled part of a painted page and tells taps from drags. A change of size, page or
 * offset ends in refresh(), which hands the bitmap a new picture for the clamped offset. A press
 * starts a touch that is followed through the top of the stage until release or loss, and a
 * release without a drag looks for a link under the finger.
 */
#include "backends/webview/PageNode.h"

#include "backends/webview/PaintedPage.h"
#include "platform/Stage.h"

#include <cmath>

namespace lumo {
namespace {

/// A finger that strays farther than this drags; it no longer taps.
constexpr double tapSlop = 16;

/// The part of a page that shows at one scroll position.
class PageWindow final : public Picture, public CairoArt {
public:
    PageWindow(std::shared_ptr<const PaintedPage> page, Size size, double offset)
        : page_(std::move(page))
        , size_(size)
        , offset_(offset)
    {
    }

    const std::string& name() const override { return name_; }
    Size size() const override { return size_; }

    std::vector<std::uint8_t> encodePng() const override
    {
        const SurfacePtr surface = createSurface(size_);
        paint(CairoPtr(cairo_create(surface.get())).get());
        return lumo::encodePng(surface.get());
    }

    void paint(cairo_t* cairo) const override
    {
        setColour(cairo, Colour::rgb(0xFFFFFF));
        cairo_paint(cairo);
        if (!page_)
            return;
        // The pixels may be denser than the page; the target box has the page's own size, moved up
        // by the offset.
        const Size pixels = sizeOf(page_->pixels.get());
        paintStretched(cairo, page_->pixels.get(), {0, 0, pixels.width, pixels.height},
            {0, -offset_, page_->size.width, page_->size.height}, 1);
    }

private:
    std::string name_ = "page";
    std::shared_ptr<const PaintedPage> page_;
    Size size_;
    double offset_;
};

} // namespace

PageNode::PageNode(Stage& stage)
    : Container(stage, "WebView")
    , window_(add<Bitmap>(stage))
    , presses_(on(pointer::press, [this](const PointerEvent& event) { press(event.position); }))
{
}

void PageNode::setSize(Size size)
{
    if (std::exchange(size_, size) != size)
        refresh();
}

void PageNode::setPage(std::shared_ptr<const PaintedPage> page)
{
    // A finger that is down did not aim at this page.
    touch_.reset();
    page_ = std::move(page);
    refresh();
}

void PageNode::scrollTo(double offset)
{
    if (std::exchange(offset_, clamped(offset)) != clamped(offset))
        refresh();
}

void PageNode::press(Point position)
{
    Container& top = stage().top();
    touch_ = Touch{position, offset_, false,
        top.on(pointer::move, [this](const PointerEvent& event) { move(event.position); }),
        top.on(pointer::release, [this](const PointerEvent& event) { release(event.position); }),
        top.on(pointer::leave, [this](const PointerEvent&) { touch_.reset(); })};
}

void PageNode::move(Point position)
{
    const Point way{position.x - touch_->start.x, position.y - touch_->start.y};
    touch_->isDrag = touch_->isDrag || std::hypot(way.x, way.y) > tapSlop;
    // From offset 100, a finger that goes from y 300 to 250 scrolls to 100 + 50 = 150.
    if (touch_->isDrag)
        scrollTo(touch_->startOffset - way.y);
}

void PageNode::release(Point position)
{
    // The last stretch counts too: a finger that first strays at its release is a drag.
    move(position);
    const bool isTap = !touch_->isDrag && isShown() && coversStagePoint(position);
    touch_.reset();
    if (!isTap || !page_)
        return;
    const Point local = fromStage(position);
    // At offset 150, a tap 40 below the top of the view is looked up at 190 on the page.
    if (const std::string* url = page_->linkAt({local.x, local.y + offset_}))
        linkTapped.emit(*url);
}

double PageNode::clamped(double offset) const
{
    // A page 900 high in a view of 400 scrolls from 0 to 500. The inner max keeps the upper bound
    // from falling below 0 for a short page, as std::clamp requires.
    return std::clamp(std::round(offset), 0.0, page_ ? std::max(0.0, page_->size.height - size_.height) : 0.0);
}

void PageNode::refresh()
{
    // A new size or page may have shortened the range.
    offset_ = clamped(offset_);
    const bool isEmpty = size_.width < 1 || size_.height < 1;
    window_.setPicture(isEmpty ? nullptr : std::make_shared<PageWindow>(page_, size_, offset_));
}

} // namespace lumo
