// One call awaited by several coroutines: every one of them is resumed with the result, in the
// order they began to wait, wherever resumptions go; one destroyed while it waits is skipped.
#include <coroutine>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/MainThreadQueue.h"
#include "integration/rpc/CompletionDispatch.h"
#include "integration/rpc/PendingCall.h"
#include "integration/wire/Messages.h"

namespace {

using Response = Integration::CheckServerStatusResponse;
using Call = Integration::PendingCall<Response>;

// A coroutine the test owns and may destroy while it is suspended.
struct OwnedCoroutine {
    struct promise_type {
        OwnedCoroutine get_return_object() {
            return OwnedCoroutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit OwnedCoroutine(std::coroutine_handle<promise_type> h) : handle(h) {}
    OwnedCoroutine(OwnedCoroutine&& other) noexcept
        : handle(std::exchange(other.handle, nullptr)) {}
    ~OwnedCoroutine() {
        if (handle)
            handle.destroy();
    }
    bool Done() const { return handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

struct Resumed {
    std::string who;
    std::string text;  // the result's error message field, or its failure
    std::thread::id thread;
};

OwnedCoroutine Await(Call call, std::string who, std::vector<Resumed>& resumed) {
    auto result = co_await call;
    resumed.push_back({std::move(who), result ? result->errormessage() : result.Error(),
                       std::this_thread::get_id()});
}

// The call's end, as the gRPC thread that ends it would report it.
void CompleteOnAnotherThread(const std::shared_ptr<Call::State>& state, Response response) {
    std::thread network([&] { state->Complete(std::move(response)); });
    network.join();
}

class SharedAwaitTest : public ::testing::TestWithParam<bool> {
protected:
    // With the parameter set, resumptions go through an installed queue, on this thread.
    void SetUp() override {
        queue.BindToCurrentThread();
        if (GetParam())
            Integration::CompletionDispatch::Install(queue);
    }
    void TearDown() override {
        Integration::CompletionDispatch::Uninstall();
        queue.Clear();
    }

    Engine::MainThreadQueue queue;
    std::shared_ptr<Call::State> state = std::make_shared<Call::State>();
    Call call{state};
    std::vector<Resumed> resumed;
};

TEST_P(SharedAwaitTest, EveryAwaitingCoroutineResumesWithTheResultInTheOrderItBeganToWait) {
    OwnedCoroutine first = Await(call, "first", resumed);
    OwnedCoroutine second = Await(call, "second", resumed);
    OwnedCoroutine third = Await(call, "third", resumed);
    ASSERT_FALSE(first.Done() || second.Done() || third.Done());

    Response answer;
    answer.set_errormessage("fine");
    CompleteOnAnotherThread(state, answer);
    if (GetParam()) {
        EXPECT_TRUE(resumed.empty()) << "nothing resumes before the queue is drained";
        EXPECT_EQ(queue.Drain(), 3u);
    }
    ASSERT_EQ(resumed.size(), 3u);
    const char* order[] = {"first", "second", "third"};
    for (std::size_t i = 0; i < resumed.size(); ++i) {
        EXPECT_EQ(resumed[i].who, order[i]);
        EXPECT_EQ(resumed[i].text, "fine");
        EXPECT_EQ(resumed[i].thread == std::this_thread::get_id(), GetParam());
    }
    EXPECT_TRUE(first.Done() && second.Done() && third.Done());
}

TEST_P(SharedAwaitTest, AnAwaiterDestroyedWhileWaitingIsSkippedAndTheOthersResume) {
    OwnedCoroutine first = Await(call, "first", resumed);
    std::optional<OwnedCoroutine> gone(Await(call, "gone", resumed));
    OwnedCoroutine last = Await(call, "last", resumed);
    gone.reset();

    CompleteOnAnotherThread(state, Response());
    queue.Drain();
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_EQ(resumed[0].who, "first");
    EXPECT_EQ(resumed[1].who, "last");
    EXPECT_TRUE(first.Done() && last.Done());
}

INSTANTIATE_TEST_SUITE_P(Resumption, SharedAwaitTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("OnTheQueue") : std::string("OnTheCallsThread");
});

}  // namespace
