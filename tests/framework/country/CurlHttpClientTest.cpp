#include "framework/country/CurlHttpClient.h"

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/framework/country/LoopbackServer.h"

namespace {

using namespace TamselFramework::Network;
using namespace std::chrono_literals;

struct Completed {
    HttpResponse response;
    std::thread::id thread;
};

/// Blocks until the request completes, at most `limit`.
Completed Wait(TamselFramework::Sdk::SdkFuture<HttpResponse> future,
               std::chrono::seconds limit = 10s) {
    auto done = std::make_shared<std::promise<Completed>>();
    future.OnCompleted([done](TamselFramework::Sdk::SdkOutcome<HttpResponse> outcome) {
        done->set_value({outcome.Get(), std::this_thread::get_id()});
    });
    auto result = done->get_future();
    if (result.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << "the request did not complete";
        return {};
    }
    return result.get();
}

TEST(CurlHttpClient, AnAnswerIsReadOnTheClientsOwnThread) {
    FrameworkTest::LoopbackServer server;
    server.Answer("/ip", 200, "203.0.113.7\n");
    CurlHttpClient client;
    Completed done = Wait(client.GetAsync(server.Url("/ip"), 2000ms));
    EXPECT_TRUE(done.response.Succeeded);
    EXPECT_EQ(done.response.StatusCode, 200);
    EXPECT_EQ(done.response.Body, "203.0.113.7\n");
    EXPECT_EQ(done.thread, client.WorkerThread());
    EXPECT_NE(done.thread, std::this_thread::get_id());
    EXPECT_EQ(server.Hits("/ip"), 1);
}

TEST(CurlHttpClient, FailuresAreAnswersThatSayWhatWentWrong) {
    FrameworkTest::LoopbackServer server;
    FrameworkTest::RefusedPort refused;
    server.Answer("/empty", 204, "");
    server.Answer("/missing", 404, "no such page");
    server.Answer("/broken", 500, "oops");
    server.Answer("/huge", 200, std::string(CurlHttpClient::MAX_BODY_BYTES + 1, 'x'));
    server.Answer("/limit", 200, std::string(CurlHttpClient::MAX_BODY_BYTES, 'x'));
    struct Case {
        std::string url;
        bool succeeded;
        long status;
        std::string error;
    };
    CurlHttpClient client;
    for (const Case& c : {
             Case{server.Url("/empty"), true, 204, ""},
             Case{server.Url("/limit"), true, 200, ""},
             Case{server.Url("/missing"), false, 404, "HTTP error 404"},
             Case{server.Url("/broken"), false, 500, "HTTP error 500"},
             Case{server.Url("/huge"), false, 200, "larger than 65536 bytes"},
             Case{refused.Url("/ip"), false, 0, "onnect"},
             Case{"file:///etc/hostname", false, 0, "file"},
         }) {
        SCOPED_TRACE(c.url);
        Completed done = Wait(client.GetAsync(c.url, 2000ms));
        EXPECT_EQ(done.response.Succeeded, c.succeeded);
        EXPECT_EQ(done.response.StatusCode, c.status);
        if (c.succeeded) {
            EXPECT_TRUE(done.response.Error.empty()) << done.response.Error;
        } else {
            EXPECT_NE(done.response.Error.find(c.error), std::string::npos) << done.response.Error;
            EXPECT_TRUE(done.response.Body.empty());
        }
    }
}

TEST(CurlHttpClient, AStalledAnswerEndsAtTheTimeOut) {
    FrameworkTest::LoopbackServer server;
    server.Stall("/slow");
    CurlHttpClient client;
    auto start = std::chrono::steady_clock::now();
    Completed done = Wait(client.GetAsync(server.Url("/slow"), 300ms));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(done.response.Succeeded);
    EXPECT_NE(done.response.Error.find("timed out"), std::string::npos) << done.response.Error;
    EXPECT_LT(took, FrameworkTest::LoopbackServer::STALL_LIMIT);
}

TEST(CurlHttpClient, DestroyingTheClientEndsTheRequestInFlightAndThoseQueued) {
    FrameworkTest::LoopbackServer server;
    server.Stall("/slow");
    auto client = std::make_unique<CurlHttpClient>();
    auto inFlight = client->GetAsync(server.Url("/slow"), 10000ms);
    auto queued = client->GetAsync(server.Url("/slow"), 10000ms);
    while (server.Hits("/slow") == 0)
        std::this_thread::sleep_for(1ms);
    auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, FrameworkTest::LoopbackServer::STALL_LIMIT);
    for (auto* future : {&inFlight, &queued}) {
        Completed done = Wait(*future, 1s);
        EXPECT_FALSE(done.response.Succeeded);
        EXPECT_EQ(done.response.Error, "the HTTP client is shut down");
    }
}

}  // namespace
