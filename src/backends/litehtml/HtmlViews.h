#pragma once

#include "platform/ports/Http.h"
#include "platform/ports/WebView.h"

namespace lumo {

class Stage;

/// Makes web views in the stage's native layer.
class HtmlViews final : public WebViewFactory {
public:
    HtmlViews(Stage& stage, Http& http)
        : stage_(stage)
        , http_(http)
    {
    }

    std::unique_ptr<WebView> create() override;
    void poll() { }
    bool isBusy() const { return false; }

private:
    Stage& stage_;
    Http& http_;
};

} // namespace lumo
