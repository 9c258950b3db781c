/*
 * Serves a Site over HTTP in the background. The constructor sets up the handler and limits, binds
 * the port, notes the address and starts listening, and returns once the server runs; the
 * destructor stops it and waits for the listener. State sits on the heap, so the handler's pointer
 * to it stays valid while the library calls it from other threads. The mutex guards the request
 * log alone.
 */
#include "edition_server/EditionServer.h"

#include "edition_server/Site.h"

#include <future>
#include <httplib.h>

namespace lumo {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t longestPayload = 4096;

/// The library's default would let a second server share the port unnoticed.
void allowQuickRestart(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

struct EditionServer::State {
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(request.target);
        }
        // Runs without the lock: site is const, and host is set before the listener starts. Of a
        // key sent twice, the map keeps one value.
        const Answer answer = site.answer(host, request.path, {request.params.begin(), request.params.end()});
        response.status = answer.status;
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_content(answer.body, answer.type.c_str());
    }

    const Site site{LUMO_SITE_FOLDER};
    std::string host;
    std::mutex mutex;
    std::vector<std::string> requests;
    httplib::Server server;
    // Declared last, so it is destroyed first; a future from std::async waits for its thread,
    // which still uses server.
    std::future<bool> listening;
};

EditionServer::EditionServer(int port)
    : state_(std::make_unique<State>())
{
    httplib::Server& server = state_->server;
    server.Get(".*",
        [state = state_.get()](const auto& request, auto& response) { state->answer(request, response); });
    server.set_socket_options(allowQuickRestart);
    server.set_payload_max_length(longestPayload);
    // Stopping waits for every open connection.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);

    // For a free port the library returns the one it got. bind_to_port just reports success, so
    // the port is filled in here, with -1 for failure.
    const int bound = port == anyFreePort ? server.bind_to_any_port(loopback)
                                          : (server.bind_to_port(loopback, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    state_->host = loopback + (":" + std::to_string(bound));

    // A server that is not yet running would not notice being stopped.
    state_->listening = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
    while (!server.is_running()) {
        // A finished future means that listening has already ended; without this check the loop
        // could wait forever.
        if (state_->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
            throw std::runtime_error("cannot accept connections on " + state_->host);
    }
}

EditionServer::~EditionServer()
{
    state_->server.stop();
    state_->listening.wait();
}

const std::string& EditionServer::host() const
{
    return state_->host;
}

std::vector<std::string> EditionServer::requests() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

} // namespace lumo
