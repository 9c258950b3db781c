/*
 * Provides web views that fetch a page over HTTP and keep its title and address without drawing
 * it. loadUrl starts the request, and its callback stores both values before it emits loadComplete
 * or error, so a listener can already read them.
 */
#include "backends/litehtml/HtmlViews.h"

#include "platform/core/Url.h"

#include <stdexcept>

namespace lumo {
namespace {

/// Loads a page and reads its title; it draws nothing yet.
class PlainView final : public WebView {
public:
    explicit PlainView(Http& http)
        : http_(http)
    {
    }

    void attach() override { }
    void detach() override { }
    void setViewport(const Rect& viewport) override { viewport_ = viewport; }
    Rect viewport() const override { return viewport_; }
    void loadUrl(const std::string& url) override
    {
        // Throws before anything changes, so the previous title, location and request stay as they
        // were.
        if (!isWebAddress(url))
            throw std::invalid_argument("not a web address: " + url);
        request_ = http_.get(url, [this](const HttpResponse& response) {
            // Without an opening tag `start` is npos, the second search then finds nothing either,
            // and the title is empty. In "<title>Hi</title>" the end is at 9, so two characters
            // are taken from position 7, just past the tag.
            const std::size_t start = response.body.find("<title>");
            const std::size_t end = response.body.find("</title>", start);
            title_ = end == std::string::npos ? "" : response.body.substr(start + 7, end - start - 7);
            location_ = response.url;
            (response.succeeded() ? loadComplete : error).emit();
        });
    }
    void stopLoading() override { request_.cancel(); }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }

private:
    Http& http_;
    Rect viewport_;
    std::string title_;
    std::string location_;
    Handle request_;
};

} // namespace

std::unique_ptr<WebView> HtmlViews::create()
{
    (void)stage_;
    return std::make_unique<PlainView>(http_);
}

} // namespace lumo
