// One unary login call on loopback: the client's marshalling, the HTTP/2 transport and a
// trivial in-process server, blocking and awaited.
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <mutex>

#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>

#include "integration/rpc/GameSystemService.h"

namespace {

class LoginServer final : public Integration::GameSystemServiceBase {
public:
    grpc::Status MultiChannelLookUpLogin(
        grpc::ServerContext*, const Integration::MultiChannelLookUpLoginRequest*,
        Integration::MultiChannelLookUpLoginResponse* response) override {
        response->set_resultcode(Integration::Values::ResultCodes::Success);
        response->set_jwt(std::string(600, 'j'));
        response->add_serverurls()->set_servertypecode("RE");
        return grpc::Status::OK;
    }
};

// Members are destroyed in reverse order, so the client goes first and the service last; the
// server uses the service and must not outlive it.
struct Loopback {
    LoginServer service;
    std::unique_ptr<grpc::Server> server;
    std::unique_ptr<Integration::GameSystemServiceClient> client;

    Loopback() {
        int port = 0;
        grpc::ServerBuilder builder;
        // Port 0 lets the system choose a free port. BuildAndStart writes the number into port, so
        // the channel address can only be made after it.
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
        builder.RegisterService(&Integration::GameSystemService::BindService(service));
        server = builder.BuildAndStart();
        client = std::make_unique<Integration::GameSystemServiceClient>(grpc::CreateChannel(
            "127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
    }
    ~Loopback() {
        // A deadline of now cancels calls still running instead of waiting for them. Wait returns
        // once shutdown is complete, so it has to come second.
        server->Shutdown(std::chrono::system_clock::now());
        server->Wait();
    }
};

Integration::MultiChannelLookUpLoginRequest Request() {
    Integration::MultiChannelLookUpLoginRequest request;
    request.set_projectcode("quillmoor");
    request.set_firebasetoken(std::string(900, 'f'));
    return request;
}

void BM_BlockingLoginCall(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    for (auto _ : state) {
        // The deadline is a point in time, so it is computed for each call; one made before the
        // loop would run out 10 seconds into it.
        auto result = loopback.client->MultiChannelLookUpLogin(
            request, {{"authorization", "jwt"}},
            std::chrono::system_clock::now() + std::chrono::seconds(10));
        if (!result)
            state.SkipWithError(result.Error().c_str());
    }
}
BENCHMARK(BM_BlockingLoginCall)->UseRealTime();

// Starts at once and frees its own frame at the end, because neither suspend point suspends, so
// the returned object needs no handle.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};

// The call is taken by value, so it lives in the frame while the coroutine is suspended. The
// references must stay valid until finished is set.
Detached AwaitLogin(Integration::PendingCall<Integration::MultiChannelLookUpLoginResponse> call,
                    std::mutex& mutex, std::condition_variable& done, bool& finished, bool& ok) {
    auto result = co_await call;
    std::lock_guard lock(mutex);
    ok = result.Ok();
    finished = true;
    done.notify_one();
}

void BM_AwaitedLoginCall(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    std::mutex mutex;
    std::condition_variable done;
    for (auto _ : state) {
        bool finished = false;
        bool ok = false;
        AwaitLogin(loopback.client->MultiChannelLookUpLoginAsync(request), mutex, done, finished,
                   ok);
        // Locked only after the coroutine call returns: if that completes at once on this thread,
        // holding the mutex already would deadlock. The predicate covers a completion that came
        // before the wait.
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished; });
        if (!ok)
            state.SkipWithError("call failed");
    }
}
BENCHMARK(BM_AwaitedLoginCall)->UseRealTime();

}  // namespace
