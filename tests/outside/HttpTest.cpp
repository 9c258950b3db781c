/*
 * Sends requests with CurlHttp to a LoopbackServer that can redirect, stall, cut off or flood its
 * answers. Callbacks run when the client is polled, which fetch and settle see to, while some
 * tests call poll themselves. A failure arrives as an ordinary answer with status 0, an error text
 * and no body.
 */
#include "backends/curl/CurlHttp.h"
#include "outside/Polling.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct HttpTest : testing::Test {
    HttpResponse get(const std::string& url) { return fetch(http, http, url); }

    LoopbackServer server;
    CurlHttp http;
};

TEST_F(HttpTest, FollowsARedirectAndTellsWhoAnswered)
{
    const std::string page = server.serve("/page", "안녕");
    const HttpResponse answer = get(server.url("/redirect?to=/page"));
    EXPECT_TRUE(answer.succeeded());
    // The answer carries the address reached after the redirect, not the one that was asked for.
    EXPECT_EQ(answer.url, page);
    EXPECT_EQ(answer.body, "안녕");
    EXPECT_EQ(get(server.url("/nothing")).status, 404);
}

TEST_F(HttpTest, AMisbehavingServerGivesAFailureWithoutABody)
{
    // The last two redirect from HTTP to another protocol, which must be refused even though the
    // first address was good.
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:1/", "connect"},
        {server.url("/endless"), "too large"},
        {server.url("/cut-short"), "partial"},
        {server.url("/loop"), "redirects"},
        {server.url("/redirect?to=file:///etc/passwd"), "protocol"},
        {server.url("/redirect?to=ftp://127.0.0.1:1/"), "protocol"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse answer = get(url);
        EXPECT_EQ(answer.status, 0) << url;
        EXPECT_THAT(answer.error, HasSubstr(reason)) << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST_F(HttpTest, ASilentServerRunsIntoTheTimeLimit)
{
    CurlHttp impatient({.time = 100ms});
    EXPECT_THAT(fetch(impatient, impatient, server.url("/silent")).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, WhatIsNoWebAddressFailsOnTheNextPollWithoutTraffic)
{
    for (const std::string url : {"http:///install", "file:///etc/passwd", "127.0.0.1/x", ""}) {
        std::string recorded = "nothing";
        std::vector<int> statuses;
        const Handle recorder = http.requested.connect([&](const std::string& asked) { recorded = asked; });
        const Handle request
            = http.get(url, [&](const HttpResponse& answer) { statuses.push_back(answer.status); });
        // The request is announced with its text unchanged, although no traffic follows. The
        // answer is held back until poll, so a callback never runs inside get.
        EXPECT_EQ(recorded, url);
        EXPECT_FALSE(http.isBusy()) << url;
        EXPECT_TRUE(statuses.empty()) << url;
        http.poll();
        // A second poll shows that the answer is given once and not repeated.
        http.poll();
        EXPECT_EQ(statuses, std::vector{0}) << url;
        EXPECT_FALSE(request.isActive());
    }
}

TEST_F(HttpTest, AnAnswerMayCancelOneRequestAndSendAnother)
{
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled request was answered"; };
    std::string body;
    Handle due;
    Handle inFlight = http.get(server.url("/silent"), unwanted);
    Handle first = http.get("", [&](const HttpResponse&) {
        // This request is already waiting to be answered in the same round as the first, so the
        // cancel must take effect while answers are being handed out.
        due.cancel();
        inFlight.cancel();
        // Replaces the handle of the request whose callback is still running. Neither that nor a
        // new request begun here may disturb the round.
        first
            = http.get(server.serve("/next", "next"), [&](const HttpResponse& answer) { body = answer.body; });
    });
    due = http.get("", unwanted);
    settle(http);
    EXPECT_EQ(body, "next");
}

TEST_F(HttpTest, LoopbackBypassesTheProxy)
{
    // Nothing is expected to listen on port 1, so going through the proxy would fail. The
    // exception variables are removed so that they cannot be what spares the loopback address.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(get(server.serve("/page", "")).succeeded());
    unsetenv("http_proxy");
}

} // namespace
} // namespace lumo
