/*
 * Loads a web page in two steps, an HTTP request and then a painting job, and shows the result in
 * a node on the stage. The page on show and the one on its way are kept apart, so a failed load
 * leaves page, title and location as they were. A new size has both pages painted again. Listeners
 * are told of a result last, when the view's state is already settled.
 */
#include "backends/webview/HtmlView.h"

#include "backends/webview/PaintedPage.h"
#include "platform/Stage.h"
#include "platform/core/Trace.h"
#include "platform/core/Url.h"

#include <cmath>

namespace lumo {

HtmlView::HtmlView(Stage& stage, Http& http, PagePainter& painter)
    : http_(http)
    , painter_(painter)
    , node_(std::make_shared<PageNode>(stage))
    , linkTaps_(node_->linkTapped.connect([this](const std::string& url) { follow(url); }))
{
}

HtmlView::~HtmlView()
{
    detach();
}

void HtmlView::attach()
{
    if (!node_->parent())
        node_->stage().nativeLayer().addChild(node_);
}

void HtmlView::detach()
{
    node_->removeFromParent();
}

void HtmlView::setViewport(const Rect& viewport)
{
    const Size before = layoutSize();
    node_->moveTo({viewport.x, viewport.y});
    node_->setSize({viewport.width, viewport.height});
    // Sizes compare after rounding: a width going from 320.2 to 320.4 stays 320 and needs no new
    // layout.
    if (layoutSize() != before)
        fitToViewport();
}

Rect HtmlView::viewport() const
{
    return {node_->x(), node_->y(), node_->size().width, node_->size().height};
}

void HtmlView::loadUrl(const std::string& url)
{
    // Checked first, so that a bad address throws and leaves a load in progress alone.
    if (!isWebAddress(url))
        throw std::invalid_argument("not a web address: " + url);
    stopLoading();
    request_ = http_.get(url, [this](const HttpResponse& response) { receive(response); });
}

void HtmlView::stopLoading()
{
    request_.cancel();
    incomingPaint_.cancel();
    incoming_.reset();
}

void HtmlView::receive(const HttpResponse& response)
{
    if (!response.succeeded()) {
        trace("web view: " + response.url + ": "
            + (response.status ? "status " + std::to_string(response.status) : response.error));
        error.emit();
        return;
    }
    incoming_ = {response.url, response.body};
    paintIncoming();
}

void HtmlView::paintIncoming()
{
    incomingPaint_
        = painter_.paint(*incoming_, layoutSize(), [this](auto page) { finishLoading(std::move(page)); });
}

void HtmlView::finishLoading(std::shared_ptr<const PaintedPage> page)
{
    std::optional<PageSource> source = std::exchange(incoming_, std::nullopt);
    if (!page) {
        error.emit();
        return;
    }
    // A repaint of the old page that finished later would replace the new one.
    repaint_.cancel();
    shown_ = std::move(source);
    title_ = page->title;
    node_->setPage(std::move(page));
    node_->scrollTo(0);
    loadComplete.emit();
}

void HtmlView::fitToViewport()
{
    if (incoming_)
        paintIncoming();
    if (shown_) {
        // A failed repaint gives null and leaves the old layout on show.
        repaint_ = painter_.paint(*shown_, layoutSize(), [this](auto page) {
            if (page)
                node_->setPage(std::move(page));
        });
    }
}

void HtmlView::follow(const std::string& url)
{
    // A listener may destroy this view during the emit; the weak copy on the stack tells so
    // without touching a member.
    const std::weak_ptr life = life_;
    LocationChange change{url};
    locationChanging.emit(change);
    if (!life.expired() && !change.isCancelled)
        loadUrl(url);
}

/// A view that has no size yet still loads its page, for the size of the stage.
Size HtmlView::layoutSize() const
{
    const Size size{std::round(node_->size().width), std::round(node_->size().height)};
    return size.width < 1 || size.height < 1 ? Size{Stage::width, Stage::height} : size;
}

} // namespace lumo
