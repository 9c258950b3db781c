#pragma once

#include "platform/ports/Http.h"

#include <chrono>
#include <list>

namespace lumo {

/// What one request may take before it counts as failed.
struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);
    /// Headers and body together.
    std::size_t bytes = 4 << 20;
    int redirects = 8;
};

/// HTTP through libcurl's multi interface, which is not started before the first real request.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    Handle get(const std::string& url, std::function<void(const HttpResponse&)> onDone) override;

    /// Moves the requests on without waiting, and answers the finished ones in the order in which they came.
    void poll();
    /// Sleeps until there is something for `poll` to do, or the time is up.
    void wait(std::chrono::milliseconds longest);
    /// True while a request is on the network.
    bool isBusy() const;

    /// Every address asked for, also one that is refused.
    Signal<const std::string&> requested;

private:
    class Session;
    class Transfer;

    HttpLimits limits_;
    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
};

} // namespace lumo
