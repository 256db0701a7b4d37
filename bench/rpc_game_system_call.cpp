// A game-system call through our client against the same call through the bare stub that
// grpc_cpp_plugin generates from our schema, on one loopback server in the same run: the login
// (the only call the game makes), with the token header and a 10-second deadline on both sides.
// Each pair differs only by what our client adds: the header check, the request written and
// the answer read by the client itself, the shared state that any number of coroutines may
// await, and the result value.
//
//   bench_rpc_game_system_call --benchmark_repetitions=5 --benchmark_enable_random_interleaving
//
// Compare BM_Blocking_Client with BM_Blocking_GeneratedStub and BM_Awaited_Client with
// BM_Callback_GeneratedStub (median real time).
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <memory>
#include <mutex>
#include <string>

#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>

#include "Integration.GameSystem/integration_game_system_service.grpc.pb.h"
#include "integration/rpc/GameSystemService.h"

namespace {

using namespace std::chrono_literals;

const std::string JWT(600, 'j');

class LoginServer final : public Integration::GameSystemServiceBase {
public:
    grpc::Status MultiChannelLookUpLogin(
        grpc::ServerContext*, const Integration::MultiChannelLookUpLoginRequest*,
        Integration::MultiChannelLookUpLoginResponse* response) override {
        response->set_resultcode(Integration::Values::ResultCodes::Success);
        response->set_jwt(JWT);
        Integration::ServerUrl* url = response->add_serverurls();
        url->set_servertypecode("RE");
        url->set_url("127.0.0.1:4100");
        return grpc::Status::OK;
    }
};

/// One server, one channel, and over it our client and the generated stub.
struct Loopback {
    LoginServer service;
    std::unique_ptr<grpc::Server> server;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<Integration::GameSystemServiceClient> client;
    std::unique_ptr<GameSystem::GameSystemService::Stub> stub;

    Loopback() {
        int port = 0;
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
        builder.RegisterService(&Integration::GameSystemService::BindService(service));
        server = builder.BuildAndStart();
        channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(port),
                                      grpc::InsecureChannelCredentials());
        client = std::make_unique<Integration::GameSystemServiceClient>(channel);
        stub = GameSystem::GameSystemService::NewStub(channel);
    }
    ~Loopback() {
        client.reset();
        stub.reset();
        server->Shutdown(std::chrono::system_clock::now());
        server->Wait();
    }
};

Integration::MultiChannelLookUpLoginRequest Request() {
    Integration::MultiChannelLookUpLoginRequest request;
    request.set_projectcode("QUILLMOOR");
    request.set_countrycode("KR");
    request.set_ostypecode("Android");
    request.set_appversion("1.0.0");
    request.set_firebasetoken(std::string(900, 'f'));
    return request;
}

/// What both sides check of an answer.
bool Granted(const Integration::MultiChannelLookUpLoginResponse& response) {
    return response.resultcode() == Integration::Values::ResultCodes::Success &&
           response.jwt().size() == JWT.size();
}

void BM_Blocking_Client(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    const Integration::Metadata headers{{"Authorization", JWT}};
    for (auto _ : state) {
        auto result = loopback.client->MultiChannelLookUpLogin(
            request, headers, std::chrono::system_clock::now() + 10s);
        if (!result || !Granted(result.Value())) {
            state.SkipWithError(result ? "not granted" : result.Error().c_str());
            break;
        }
    }
}

void BM_Blocking_GeneratedStub(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    for (auto _ : state) {
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 10s);
        context.AddMetadata("authorization", JWT);
        Integration::MultiChannelLookUpLoginResponse response;
        const grpc::Status status =
            loopback.stub->MultiChannelLookUpLogin(&context, request, &response);
        if (!status.ok() || !Granted(response)) {
            state.SkipWithError(status.ok() ? "not granted" : status.error_message().c_str());
            break;
        }
    }
}

/// A coroutine that records its call's outcome and wakes the benchmark thread.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};

struct Completion {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ok = false;

    void Finish(bool granted) {
        std::lock_guard lock(mutex);
        ok = granted;
        finished = true;
        done.notify_one();
    }
    bool Wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished; });
        finished = false;
        return ok;
    }
};

Detached AwaitLogin(Integration::PendingCall<Integration::MultiChannelLookUpLoginResponse> call,
                    Completion& completion) {
    auto result = co_await call;
    completion.Finish(result && Granted(result.Value()));
}

void BM_Awaited_Client(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    const Integration::Metadata headers{{"Authorization", JWT}};
    Completion completion;
    for (auto _ : state) {
        auto call = loopback.client->MultiChannelLookUpLoginAsync(
            request, headers, std::chrono::system_clock::now() + 10s);
        AwaitLogin(std::move(call), completion);
        if (!completion.Wait()) {
            state.SkipWithError("call failed");
            break;
        }
    }
}

void BM_Callback_GeneratedStub(benchmark::State& state) {
    Loopback loopback;
    const auto request = Request();
    Completion completion;
    for (auto _ : state) {
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 10s);
        context.AddMetadata("authorization", JWT);
        Integration::MultiChannelLookUpLoginResponse response;
        loopback.stub->async()->MultiChannelLookUpLogin(
            &context, &request, &response,
            [&](grpc::Status status) { completion.Finish(status.ok() && Granted(response)); });
        if (!completion.Wait()) {
            state.SkipWithError("call failed");
            break;
        }
    }
}

BENCHMARK(BM_Blocking_Client)->UseRealTime();
BENCHMARK(BM_Blocking_GeneratedStub)->UseRealTime();
BENCHMARK(BM_Awaited_Client)->UseRealTime();
BENCHMARK(BM_Callback_GeneratedStub)->UseRealTime();

}  // namespace
