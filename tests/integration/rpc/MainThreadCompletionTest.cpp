// Awaited calls resume on the main thread once a main-thread queue is installed, only when the
// queue is drained; a coroutine destroyed while it waits is never resumed.
#include <thread>

#include <gtest/gtest.h>

#include "integration/rpc/CompletionDispatch.h"
#include "tests/integration/support/AwaitCall.h"
#include "tests/integration/support/FakeIntegrationServer.h"

namespace {

using namespace std::chrono_literals;

// A coroutine the test owns and may destroy while it is suspended.
struct OwnedCoroutine {
    struct promise_type {
        OwnedCoroutine get_return_object() {
            return OwnedCoroutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The body starts at once when the coroutine is called and runs to its first real
        // suspension, so the call is already being awaited when the test gets the object back.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so Done can still be asked and the
        // destructor frees it. Without this the frame would free itself and the handle would
        // dangle.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit OwnedCoroutine(std::coroutine_handle<promise_type> h) : handle(h) {}
    // The moved-from object gives up its handle, so the frame is destroyed only once.
    OwnedCoroutine(OwnedCoroutine&& other) noexcept
        : handle(std::exchange(other.handle, nullptr)) {}
    // Destroys the frame wherever it is suspended, including in the middle of a wait, which is the
    // case the tests need.
    ~OwnedCoroutine() {
        if (handle)
            handle.destroy();
    }
    // Needs an object that still holds its handle; after a move there is no coroutine to ask.
    bool Done() const { return handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

// The flag is atomic because a faulty resume could happen on another thread while the test is
// polling it.
struct Observed {
    std::atomic<bool> resumed{false};
    std::thread::id thread;
    std::optional<Integration::RpcResult<Integration::CheckServerStatusResponse>> result;
};

OwnedCoroutine AwaitStatus(Integration::PendingCall<Integration::CheckServerStatusResponse> call,
                           Observed& seen) {
    auto result = co_await call;
    seen.thread = std::this_thread::get_id();
    seen.result.emplace(std::move(result));
    // Set last: a reader that sees true can then also read the thread and the result written
    // before it.
    seen.resumed = true;
}

class MainThreadCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.BindToCurrentThread();
        // Installed before the test body makes a call, so the completions of its calls go to this
        // queue.
        Integration::CompletionDispatch::Install(queue);
    }
    void TearDown() override {
        // Uninstalled before the clearing, so completions stop being directed to a queue that is
        // about to go away with the fixture.
        Integration::CompletionDispatch::Uninstall();
        queue.Clear();
    }

    /// Drains the queue until `done` holds, bounded by a timeout.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
        // The condition is checked before each drain, so the queue is left alone if it already
        // holds. A call that never ends gives false after the timeout instead of hanging the test.
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            queue.Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // The fixture's own queue, not the process-wide one. Declared first, it is destroyed after the
    // server and the client.
    Engine::MainThreadQueue queue;
    QuillmoorTest::FakeIntegrationServer server;
    Integration::GameSystemServiceClient client{server.InsecureChannel()};
};

TEST_F(MainThreadCompletionTest, TheAwaitingCoroutineResumesWhenTheQueueIsDrained) {
    auto answer = std::make_shared<Integration::CheckServerStatusResponse>();
    answer->set_errormessage("fine");
    server.Script("CheckServerStatus", {answer});
    Observed seen;
    OwnedCoroutine task =
        AwaitStatus(client.CheckServerStatusAsync(Integration::CheckServerStatusRequest()), seen);

    // The answer arrives, but the coroutine waits for the main thread.
    ASSERT_TRUE(server.WaitForCalls(1, 10s));
    auto until = std::chrono::steady_clock::now() + 10s;
    // Only watches the count and does not drain, so the coroutine must still be suspended when the
    // loop ends.
    while (queue.Count() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    // One waiting coroutine makes one queue entry.
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_FALSE(seen.resumed);

    ASSERT_TRUE(PumpUntil([&] { return seen.resumed.load(); }));
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    ASSERT_TRUE(seen.result->Ok());
    EXPECT_EQ(seen.result->Value().errormessage(), "fine");
    EXPECT_TRUE(task.Done());
}

TEST_F(MainThreadCompletionTest, FailuresAlsoArriveOnTheMainThread) {
    // The answer would take 3 s and the deadline is 100 ms, so the failure arises on the client's
    // side and must still travel through the queue.
    server.Script("CheckServerStatus", {nullptr, grpc::Status::OK, 3s});
    Observed seen;
    OwnedCoroutine task =
        AwaitStatus(client.CheckServerStatusAsync(Integration::CheckServerStatusRequest(), {},
                                                  std::chrono::system_clock::now() + 100ms),
                    seen);
    ASSERT_TRUE(PumpUntil([&] { return seen.resumed.load(); }));
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.result->Code(), grpc::StatusCode::DEADLINE_EXCEEDED);
}

TEST_F(MainThreadCompletionTest, ACoroutineDestroyedWhileWaitingIsNeverResumed) {
    server.Script("CheckServerStatus", {nullptr, grpc::Status::OK, 200ms});
    Observed seen;
    // Kept outside the block, so the call survives the coroutine that awaits it.
    auto pending = client.CheckServerStatusAsync(Integration::CheckServerStatusRequest());
    {
        OwnedCoroutine task = AwaitStatus(pending, seen);
        // Makes sure the coroutine is really waiting; the 200 ms delay leaves time for that. If it
        // had finished, destroying it would prove nothing.
        ASSERT_FALSE(task.Done());
    }  // destroyed while suspended
    ASSERT_TRUE(PumpUntil([&] { return pending.IsCompleted(); }));
    // Runs whatever the completion may still have queued, so a resume of the destroyed coroutine
    // would show up here.
    queue.Drain();
    EXPECT_FALSE(seen.resumed);
    EXPECT_TRUE(pending.Wait().Ok()) << "the call itself still completes";
}

TEST_F(MainThreadCompletionTest, AFinishedCallContinuesAtOnceAndBlockingFormsNeverWaitForTheQueue) {
    // Blocking on the main thread does not need the queue to be drained.
    auto blocking = client.CheckServerStatus(Integration::CheckServerStatusRequest());
    EXPECT_TRUE(blocking);
    // The call went through without a drain and left nothing behind. If it needed the queue,
    // blocking on the thread that drains it would never end.
    EXPECT_EQ(queue.Count(), 0u);

    // Awaiting a call that has already finished continues without a trip through the queue.
    auto pending = client.CheckServerStatusAsync(Integration::CheckServerStatusRequest());
    // Waiting first makes sure the call has ended before it is awaited.
    ASSERT_TRUE(pending.Wait().Ok());
    Observed seen;
    OwnedCoroutine task = AwaitStatus(pending, seen);
    // True as soon as AwaitStatus returns: the body starts at once and the finished call does not
    // suspend it, so it runs to the end inside that call.
    EXPECT_TRUE(seen.resumed);
    EXPECT_TRUE(task.Done());
    EXPECT_EQ(queue.Count(), 0u);
}

}  // namespace
