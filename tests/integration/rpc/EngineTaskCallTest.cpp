// An Engine::Task awaiting a call: it resumes on the main thread inside the frame loop, in the
// frame that drains the main-thread queue, and a task cancelled while waiting never resumes.
#include <thread>

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scope.h"
#include "integration/rpc/CompletionDispatch.h"
#include "tests/integration/support/FakeIntegrationServer.h"

namespace {

using namespace std::chrono_literals;

// What a task saw when it resumed. The result stays empty until then, so the tests check resumed
// before they read it. The fields need no locking as long as the resume happens on the test's
// thread, which is what the tests check.
struct Seen {
    bool resumed = false;
    std::thread::id thread;
    std::int64_t frame = 0;
    std::optional<Integration::RpcResult<Integration::MultiChannelLookUpLoginResponse>> result;
};

// Makes one login call and notes where and when it resumed. The client and the record are held by
// reference across the wait, so both must outlive the suspended task.
Engine::Task<void> Login(Integration::GameSystemServiceClient& client, Seen& seen,
                         std::chrono::milliseconds deadline) {
    Integration::MultiChannelLookUpLoginRequest request;
    request.set_projectcode("quillmoor");
    const Integration::Metadata headers = {{"Authorization", ""}};
    // The request and the headers are named locals, so they live in the coroutine's frame for as
    // long as the call is awaited.
    auto result = co_await client.MultiChannelLookUpLoginAsync(
        request, headers, std::chrono::system_clock::now() + deadline);
    seen.resumed = true;
    seen.thread = std::this_thread::get_id();
    // Read at the moment of resuming, so it gives the frame whose tick ran the continuation. It
    // relies on a loop being current at that point.
    seen.frame = Engine::Loop::Current()->Clock().frameCount;
    seen.result.emplace(std::move(result));
}

class EngineTaskCallTest : public ::testing::TestWithParam<bool> {
protected:
    // With the parameter set, the queue is installed; otherwise tasks use the main queue.
    void SetUp() override {
        Engine::MainThreadQueue::Main().BindToCurrentThread();
        Engine::MainThreadQueue::Main().Clear();
        if (GetParam())
            Integration::CompletionDispatch::Install(Engine::MainThreadQueue::Main());
    }
    void TearDown() override {
        // Runs for both parameter values, so also when SetUp installed nothing.
        Integration::CompletionDispatch::Uninstall();
        Engine::MainThreadQueue::Main().Clear();
    }

    /// Ticks frames until `done`, sleeping a little between them, bounded by a timeout.
    bool TickUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        // The condition is tested before the first tick, so one that already holds costs no frame.
        // False means the time ran out.
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            loop.Tick();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    Engine::Loop loop;
    // Ticking alone would not resume the tasks; this system drains the queue at the start of each
    // frame. A test that does not tick therefore keeps completions waiting.
    Engine::Connection drain = loop.AddSystem(
        Engine::Phase::FrameStart, [] { Engine::MainThreadQueue::Main().Drain(); }, -1, "queue");
    QuillmoorTest::FakeIntegrationServer server;
    // Declared after the server, so it is built on the server's channel and destroyed before the
    // server.
    Integration::GameSystemServiceClient client{server.InsecureChannel()};
};

TEST_P(EngineTaskCallTest, TheTaskResumesOnTheMainThreadInTheLoop) {
    auto answer = std::make_shared<Integration::MultiChannelLookUpLoginResponse>();
    answer->set_resultcode(Integration::Values::ResultCodes::Success);
    answer->set_jwt("jwt");
    server.Script("MultiChannelLookUpLogin", {answer});
    Engine::Scope scope;
    Seen seen;
    scope.Run(Login(client, seen, 10s));
    EXPECT_FALSE(seen.resumed);

    ASSERT_TRUE(server.WaitForCalls(1, 10s));
    auto until = std::chrono::steady_clock::now() + 10s;
    // Waits for the completion to be queued without ticking. Using TickUntil here would drain the
    // queue and hide the moment the next check looks at.
    while (Engine::MainThreadQueue::Main().Count() == 0 &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(seen.resumed) << "nothing resumes before the loop drains the queue";
    const std::int64_t before = loop.Clock().frameCount;
    loop.Tick();
    ASSERT_TRUE(seen.resumed);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    // The frame count has already gone up when the queue is drained: with a count of 0 before the
    // tick, the task sees 1.
    EXPECT_EQ(seen.frame, before + 1);
    ASSERT_TRUE(seen.result->Ok()) << seen.result->Error();
    EXPECT_EQ(seen.result->Value().jwt(), "jwt");
    // Sent as "Authorization" but looked up in lower case, since gRPC runs over HTTP/2, where
    // header names are lower case.
    EXPECT_EQ(server.Calls()[0].Headers.find("authorization")->second, "");
    // A task that has run to its end no longer counts in its scope.
    EXPECT_EQ(scope.TaskCount(), 0);
}

TEST_P(EngineTaskCallTest, AnExpiredDeadlineFailsTheTasksCall) {
    // The server waits 3 s and the task allows 100 ms, so only the deadline can end the call this
    // early.
    server.Script("MultiChannelLookUpLogin", {nullptr, grpc::Status::OK, 3s});
    Engine::Scope scope;
    Seen seen;
    scope.Run(Login(client, seen, 100ms));
    ASSERT_TRUE(TickUntil([&] { return seen.resumed; }));
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.result->Code(), grpc::StatusCode::DEADLINE_EXCEEDED);
}

// Takes the call by value, so the task keeps its own handle while the test goes on using the same
// pending call.
Engine::Task<void> AwaitLogin(
    Integration::PendingCall<Integration::MultiChannelLookUpLoginResponse> call, Seen& seen) {
    auto result = co_await call;
    seen.resumed = true;
    seen.result.emplace(std::move(result));
}

TEST_P(EngineTaskCallTest, ACancelledTaskNeverResumes) {
    server.Script("MultiChannelLookUpLogin", {nullptr, grpc::Status::OK, 100ms});
    Seen seen;
    auto pending =
        client.MultiChannelLookUpLoginAsync(Integration::MultiChannelLookUpLoginRequest());
    {
        // An inner scope ends the task while the pending call outside it lives on. That lets the
        // test watch the call finish with nobody waiting for it.
        Engine::Scope scope;
        scope.Run(AwaitLogin(pending, seen));
        EXPECT_EQ(scope.TaskCount(), 1);
    }  // the scope ends while the call is in flight
    ASSERT_TRUE(TickUntil([&] { return pending.IsCompleted(); }));
    // Two more frames after the call has ended, so a late resume would have had its chance to run
    // before the checks.
    loop.Tick();
    loop.Tick();
    EXPECT_FALSE(seen.resumed);
    EXPECT_EQ(Engine::MainThreadQueue::Main().Count(), 0u);
    EXPECT_TRUE(pending.Wait().Ok()) << "the call itself still ends";
}

TEST_P(EngineTaskCallTest, TwoTasksAwaitingOneCallBothResume) {
    auto answer = std::make_shared<Integration::MultiChannelLookUpLoginResponse>();
    answer->set_jwt("shared");
    server.Script("MultiChannelLookUpLogin", {answer, grpc::Status::OK, 100ms});
    auto pending =
        client.MultiChannelLookUpLoginAsync(Integration::MultiChannelLookUpLoginRequest());
    Engine::Scope scope;
    Seen first;
    Seen second;
    scope.Run(AwaitLogin(pending, first));
    scope.Run(AwaitLogin(pending, second));
    ASSERT_TRUE(TickUntil([&] { return first.resumed && second.resumed; }));
    // Both tasks must read the full answer: the first one to resume may not take it away from the
    // second. The single server call checked below shows that awaiting twice does not send twice.
    for (const Seen* seen : {&first, &second}) {
        ASSERT_TRUE(seen->result->Ok()) << seen->result->Error();
        EXPECT_EQ(seen->result->Value().jwt(), "shared");
    }
    EXPECT_EQ(scope.TaskCount(), 0);
    EXPECT_EQ(server.Calls().size(), 1u);
}

// The token is a reference too, so the caller has to keep it alive until the task ends; the test
// below holds it in a named variable.
Engine::Task<void> LoginUntilCancelled(Integration::GameSystemServiceClient& client,
                                       const Integration::CancellationToken& token, Seen& seen) {
    // Named arguments only: see the client header on GCC 12 and co_await temporaries.
    const Integration::MultiChannelLookUpLoginRequest request;
    // No deadline is given, so before the server answers only the token can end this call.
    auto result = co_await client.MultiChannelLookUpLoginAsync(request, Integration::NO_HEADERS,
                                                               std::nullopt, token);
    seen.resumed = true;
    seen.thread = std::this_thread::get_id();
    seen.result.emplace(std::move(result));
}

TEST_P(EngineTaskCallTest, CancellingTheTokenEndsTheTasksCall) {
    server.Script("MultiChannelLookUpLogin", {nullptr, grpc::Status::OK, 3s});
    Engine::Scope scope;
    Integration::CancellationSource source;
    const Integration::CancellationToken token = source.Token();
    Seen seen;
    scope.Run(LoginUntilCancelled(client, token, seen));
    // Cancelling only after the server has the call makes this a cancel in flight and not one
    // before the start.
    ASSERT_TRUE(server.WaitForCalls(1, 10s));
    source.Cancel();
    ASSERT_TRUE(TickUntil([&] { return seen.resumed; }));
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    // If the cancel had no effect, the answer after 3 s would still arrive within the 10 s of
    // TickUntil, and this check would fail on an OK code.
    EXPECT_EQ(seen.result->Code(), grpc::StatusCode::CANCELLED);
}

// Runs each test twice, so tasks must behave the same with the queue installed and without.
INSTANTIATE_TEST_SUITE_P(Queue, EngineTaskCallTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("Installed") : std::string("MainQueue");
});

}  // namespace
