/*
 * Runs web requests side by side on the caller's own thread, which has to call poll for them to
 * advance. The caller's handle is given the Request and the Transfer only a weak reference to it,
 * so letting go of the Request cancels the transfer. A transfer ends in finish or fail, both of
 * which only mark it; poll then collects the marked ones and calls their callbacks, so no callback
 * runs inside get.
 */
#include "backends/curl/CurlHttp.h"

#include "platform/core/Url.h"

#include <cstdlib>
#include <curl/curl.h>

namespace lumo {
namespace {

// Holds for redirects as well as for the first address, so that a server cannot lead a request on
// to a file or another scheme.
constexpr const char* webProtocols = "http,https";
/// Further requests wait their turn, so that a page full of pictures does not swamp its server.
constexpr long connectionsPerHost = 6;
// Two hosts at their limit of six use this up. Both limits are long because the library reads them
// as such from a variadic call.
constexpr long connectionsInAll = 12;

struct Request : Subscription {
    std::function<void(const HttpResponse&)> onDone;
};

/// The user's own exceptions to the proxy, and this machine, which no proxy can reach.
std::string hostsWithoutProxy()
{
    std::string loopback = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* hosts = std::getenv(name))
            return std::string_view(hosts) == "*" ? hosts : loopback + "," + hosts;
    }
    return loopback;
}

} // namespace

/// The library, and the connections that requests share.
class CurlHttp::Session {
public:
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, connectionsInAll);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

/// One request, from being asked for to being answered.
class CurlHttp::Transfer {
public:
    Transfer(std::weak_ptr<Request> request, const std::string& url)
        : request_(std::move(request))
    {
        response_.url = url;
    }
    // The library keeps the address of a started transfer for its callbacks, so a transfer must
    // never move; the list that holds them lets it stay put.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        if (easy_) {
            curl_multi_remove_handle(multi_, easy_);
            curl_easy_cleanup(easy_);
        }
    }

    void start(CURLM* multi, const HttpLimits& limits)
    {
        multi_ = multi;
        easy_ = curl_easy_init();
        // One allowance for the whole request: the headers of each redirect on the way draw on it
        // too.
        bytesLeft_ = limits.bytes;
        curl_easy_setopt(easy_, CURLOPT_URL, response_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Lumo");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Giving a request up would otherwise wait for its name lookup, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::takeHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::takeBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // A transfer that could not be added gets no message from the library; unless marked
        // finished here, it would keep isBusy true and never be answered.
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
            fail("cannot start a request");
    }

    void finish(CURLcode result)
    {
        // Only a failed transfer counts as an error: a 404 is CURLE_OK here and reaches the caller
        // with its status and body. A write error comes from takeHeader or takeBody refusing
        // bytes.
        if (result != CURLE_OK) {
            fail(result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        response_.status = static_cast<int>(status);
        if (url)
            response_.url = url;
        isFinished_ = true;
    }

    void fail(std::string reason)
    {
        response_.error = std::move(reason);
        response_.body.clear();
        isFinished_ = true;
    }

    void answer() const
    {
        // The flag is cleared before the call, so that a request is answered once at most, and the
        // lock keeps the callback alive even if it drops its own handle.
        if (const auto request = request_.lock(); request && std::exchange(request->isActive, false))
            request->onDone(response_);
    }

    CURL* easy() const { return easy_; }
    bool isFinished() const { return isFinished_; }
    bool isCancelled() const { return request_.expired(); }

private:
    /// Taking fewer bytes than were offered makes the library give the transfer up.
    static std::size_t takeHeader(char*, std::size_t, std::size_t length, void* self)
    {
        std::size_t& left = static_cast<Transfer*>(self)->bytesLeft_;
        // A piece is taken whole or not at all: with 100 bytes left, one of 150 is refused.
        if (length > left)
            return 0;
        left -= length;
        return length;
    }

    static std::size_t takeBody(char* data, std::size_t unit, std::size_t length, void* self)
    {
        const std::size_t taken = takeHeader(data, unit, length, self);
        static_cast<Transfer*>(self)->response_.body.append(data, taken);
        return taken;
    }

    std::weak_ptr<Request> request_;
    HttpResponse response_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    std::size_t bytesLeft_ = 0;
    bool isFinished_ = false;
};

CurlHttp::CurlHttp(HttpLimits limits)
    : limits_(limits)
{
}

// Defined here, where Session and Transfer are complete. The transfers are declared after the
// session and so go first, each leaving the multi handle before that is cleaned up.
CurlHttp::~CurlHttp() = default;

Handle CurlHttp::get(const std::string& url, std::function<void(const HttpResponse&)> onDone)
{
    requested.emit(url);
    auto request = std::make_shared<Request>();
    request->onDone = std::move(onDone);
    Transfer& transfer = transfers_.emplace_back(request, url);
    if (isWebAddress(url)) {
        if (!session_)
            session_ = std::make_unique<Session>();
        transfer.start(session_->multi, limits_);
    } else {
        transfer.fail("not a web address");
    }
    return Handle(std::move(request));
}

void CurlHttp::poll()
{
    // Comes before any network work, so that no more data is taken for a cancelled request.
    transfers_.remove_if(std::mem_fn(&Transfer::isCancelled));
    // Busy implies a session: a refused address is marked finished in get without one.
    if (isBusy()) {
        int count = 0;
        curl_multi_perform(session_->multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count))
            std::ranges::find(transfers_, message->easy_handle, &Transfer::easy)->finish(message->data.result);
    }

    // They are set aside first, because an answer may lead to new requests.
    std::list<Transfer> finished;
    // The iterator steps on before the splice, which moves its element to the other list. Answers
    // thus follow the order of asking, not of completion.
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        if (const auto transfer = next++; transfer->isFinished())
            finished.splice(finished.end(), transfers_, transfer);
    }
    for (const Transfer& transfer : finished)
        transfer.answer();
}

void CurlHttp::wait(std::chrono::milliseconds longest)
{
    // Returns at once when nothing is under way.
    if (isBusy())
        curl_multi_poll(session_->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

bool CurlHttp::isBusy() const
{
    return std::ranges::any_of(
        transfers_, [](const Transfer& transfer) { return !transfer.isFinished() && !transfer.isCancelled(); });
}

} // namespace lumo
