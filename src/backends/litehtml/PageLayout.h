#pragma once

#include "backends/litehtml/PageHost.h"
#include "backends/webview/PagePainter.h"
#include "backends/webview/PaintedPage.h"

namespace lumo {

/// A page laid out for a viewport. What is wider than the viewport is cut off, and so is an endless length.
class PageLayout {
public:
    PageLayout(const PageSource& source, Size viewport, PageResources& resources);

    PaintedPage paint();

private:
    std::string title() const;
    std::vector<PageLink> links() const;

    PageHost host_;
    litehtml::context context_;
    litehtml::document::ptr document_;
    Size size_;
};

} // namespace lumo
