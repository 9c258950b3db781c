/*
 * Fetches a page's style sheets and pictures, each address once, under one deadline for all of
 * them. request starts a download without waiting; take and picture pump the HTTP client until it
 * ends or time runs out.
 */
#include "backends/litehtml/PageResources.h"

namespace lumo {
namespace {

constexpr std::size_t mostResources = 48;
constexpr std::chrono::milliseconds longestSleep(20);

} // namespace

PageResources::PageResources(std::chrono::milliseconds timeLimit)
    : deadline_(std::chrono::steady_clock::now() + timeLimit)
{
}

void PageResources::request(const std::string& url)
{
    if (resources_.contains(url) || resources_.size() >= mostResources)
        return;
    Resource& resource = resources_[url];
    // The callback holds a reference to the entry, so entries must stay in place while others are
    // added.
    resource.request = http_.get(url, [&resource](const HttpResponse& response) {
        if (response.succeeded())
            resource.response = response;
    });
}

const WebPicture* PageResources::picture(const std::string& url)
{
    // The response is handed over only once, so decoding happens once and later calls find the
    // stored picture.
    if (const std::optional<HttpResponse> response = take(url))
        resources_.at(url).picture = WebPicture::decode(response->body);
    const auto found = resources_.find(url);
    return found == resources_.end() ? nullptr : found->second.picture.get();
}

std::optional<HttpResponse> PageResources::take(const std::string& url)
{
    request(url);
    const auto found = resources_.find(url);
    if (found == resources_.end())
        return std::nullopt;
    Resource& resource = found->second;
    while (resource.request.isActive() && std::chrono::steady_clock::now() < deadline_) {
        http_.wait(longestSleep);
        http_.poll();
    }
    return std::exchange(resource.response, std::nullopt);
}

} // namespace lumo
