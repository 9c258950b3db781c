#pragma once

#include "platform/ports/Http.h"

#include <thread>

namespace lumo {

/// Polls as a host does until nothing is under way.
inline void settle(auto& service)
{
    for (service.poll(); service.isBusy(); service.poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// The answer to one request; its status is -1 if none came.
inline HttpResponse fetch(Http& http, auto& service, const std::string& url)
{
    HttpResponse answer;
    answer.status = -1;
    const Handle request = http.get(url, [&](const HttpResponse& response) { answer = response; });
    settle(service);
    return answer;
}

} // namespace lumo
