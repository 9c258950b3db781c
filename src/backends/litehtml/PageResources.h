#pragma once

#include "backends/curl/CurlHttp.h"
#include "backends/litehtml/WebPicture.h"

#include <map>
#include <optional>

namespace lumo {

/// The style sheets and pictures of one page, fetched side by side. Whatever fails, comes late or is one too
/// many is simply missing.
class PageResources {
public:
    explicit PageResources(std::chrono::milliseconds timeLimit);

    /// Starts to fetch something that will be wanted.
    void request(const std::string& url);
    /// Waits for an answer. Each is handed out once, which ends a loop of style sheets that import each other.
    std::optional<HttpResponse> take(const std::string& url);
    /// Waits for a picture; null when there is none.
    const WebPicture* picture(const std::string& url);

private:
    struct Resource {
        Handle request;
        std::optional<HttpResponse> response;
        std::unique_ptr<WebPicture> picture;
    };

    std::chrono::steady_clock::time_point deadline_;
    CurlHttp http_;
    std::map<std::string, Resource> resources_;
};

} // namespace lumo
