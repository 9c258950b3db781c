#pragma once

#include "backends/webview/PageNode.h"
#include "backends/webview/PagePainter.h"
#include "platform/ports/Http.h"
#include "platform/ports/WebView.h"

namespace lumo {

/// A web view in the stage's native layer. It keeps its page, title and location until the next page is ready.
class HtmlView final : public WebView {
public:
    HtmlView(Stage& stage, Http& http, PagePainter& painter);
    ~HtmlView() override;

    void attach() override;
    void detach() override;
    void setViewport(const Rect& viewport) override;
    Rect viewport() const override;

    void loadUrl(const std::string& url) override;
    void stopLoading() override;
    std::string title() const override { return title_; }
    std::string location() const override { return shown_ ? shown_->url : ""; }

private:
    void receive(const HttpResponse& response);
    void finishLoading(std::shared_ptr<const PaintedPage> page);
    /// Has the pages laid out anew that were laid out for another size.
    void fitToViewport();
    void paintIncoming();
    void follow(const std::string& url);
    Size layoutSize() const;

    Http& http_;
    PagePainter& painter_;
    std::shared_ptr<PageNode> node_;
    std::optional<PageSource> shown_;
    std::optional<PageSource> incoming_;
    std::string title_;
    Handle request_;
    Handle incomingPaint_;
    Handle repaint_;
    Handle linkTaps_;
    /// Expires with the view, which a listener may destroy.
    std::shared_ptr<void> life_ = std::make_shared<bool>();
};

/// Makes web views that share one painter.
class HtmlViews final : public WebViewFactory {
public:
    HtmlViews(Stage& stage, Http& http, PagePainter& painter)
        : stage_(stage)
        , http_(http)
        , painter_(painter)
    {
    }

    std::unique_ptr<WebView> create() override { return std::make_unique<HtmlView>(stage_, http_, painter_); }

private:
    Stage& stage_;
    Http& http_;
    PagePainter& painter_;
};

} // namespace lumo
