// What the connector tests share: an engine loop of their own (so each test gets a new channel
// provider, hence a new channel), a driver that ticks it until a connector task ends, and the
// login answers a gRPC server of the test gives.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/Task.h"
#include "integration/address/AddressInfo.h"
#include "integration/connector/IntegrationServerConnector.h"
#include "integration/rpc/RpcResult.h"
#include "tests/integration/support/FakeIntegrationServer.h"

namespace QuillmoorTest {

using Tamsel::Network::Integration::AddressInfo;
using Tamsel::Network::Integration::ChannelCredentials;
using Tamsel::Network::Integration::IntegrationServerConnector;

/// Ticks `loop` until `done`, a millisecond apart; false after `timeout`.
inline bool TickUntil(Engine::Loop& loop, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        loop.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Runs a connector task to its end; a test failure and UNKNOWN if it does not end in time.
template <typename T>
Integration::RpcResult<T> RunToEnd(Engine::Loop& loop,
                                   Engine::Task<Integration::RpcResult<T>> task) {
    if (!TickUntil(loop, [&] { return task.IsDone(); })) {
        ADD_FAILURE() << "the connector's call did not end in time";
        return grpc::Status(grpc::StatusCode::UNKNOWN, "test timeout");
    }
    return task.GetResult();
}

/// A plain loopback address of `server`.
inline AddressInfo LoopbackAddress(int port) {
    return AddressInfo{ChannelCredentials::Insecure(), port, "127.0.0.1"};
}

/// A lookup-login answer: result code, token and server addresses as (type, url) pairs.
template <typename Response>
std::shared_ptr<Response> LoginAnswer(Integration::ResultCodes code, std::string jwt,
                                      std::vector<std::pair<std::string, std::string>> urls) {
    auto answer = std::make_shared<Response>();
    answer->set_resultcode(code);
    answer->set_jwt(std::move(jwt));
    for (auto& [type, url] : urls) {
        Integration::ServerUrl* entry = answer->add_serverurls();
        entry->set_servertypecode(type);
        entry->set_url(url);
    }
    return answer;
}

}  // namespace QuillmoorTest
