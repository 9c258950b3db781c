/*
 * Runs an HTTP server on its own thread and on a free local port, ready for requests once the
 * constructor returns. Handlers run on the server's threads while the test adds pages from its
 * own, so the page map is shared under a mutex. Fixed paths misbehave on purpose, and every other
 * GET is looked up in that map.
 */
#pragma once

#include <httplib.h>

namespace lumo {

/// A real server for one test. Besides the pages that the test adds, it has every way of misbehaving.
class LoopbackServer {
public:
    LoopbackServer()
    {
        using namespace std::chrono_literals;
        server_.set_keep_alive_max_count(1);
        server_.Get("/silent", [this](const auto&, auto&) {
            while (!isEnding_)
                std::this_thread::sleep_for(1ms);
        });
        server_.Get("/endless", [](const auto&, httplib::Response& response) {
            // Sends 64 KiB at a time and never marks the body as done, so it ends only when a
            // write fails or the server stops.
            response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(1 << 16, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/cut-short", [](const auto&, httplib::Response& response) {
            // Promises 1000 bytes, sends 7 and gives up, so the client sees the body break off.
            response.set_content_provider(1000, "text/html", [](auto, auto, httplib::DataSink& sink) {
                sink.write("<title>", 7);
                return false;
            });
        });
        server_.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
        server_.Get("/redirect",
            [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        // Handlers are tried in the order they were added, so this catch-all must stay last. A
        // page served under one of the paths above is never reached.
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            const auto page = pages_.find(request.path);
            response.status = page == pages_.end() ? 404 : 200;
            response.body = page == pages_.end() ? "<title>missing</title>" : page->second;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer()
    {
        // Must come before stop(): a handler waiting in /silent returns only on this flag, and the
        // thread could not be joined without it.
        isEnding_ = true;
        server_.stop();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    /// Gives the page's address.
    std::string serve(const std::string& path, std::string body)
    {
        const std::scoped_lock lock(mutex_);
        pages_[path] = std::move(body);
        return url(path);
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> pages_;
    std::atomic<bool> isEnding_ = false;
    httplib::Server server_;
    int port_ = 0;
    // Declared last so that it is destroyed, and thereby joined, first, while the server, pages
    // and mutex still exist.
    std::jthread thread_;
};

} // namespace lumo
