#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace lumo {

struct HttpResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string error;
    /// The address that answered, after any redirects.
    std::string url;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    /// Sends a GET without blocking. `onDone` is called once, later, within bounded time, unless the handle
    /// is cancelled first. Only web addresses are requested or redirected to; any other fails.
    virtual Handle get(const std::string& url, std::function<void(const HttpResponse&)> onDone) = 0;
};

} // namespace lumo
