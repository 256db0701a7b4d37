// An in-process gRPC server on 127.0.0.1 with a kernel-chosen port that serves both integration
// services with scripted answers, and records what every call brought: the call path, the
// request headers, the deadline and the request's encoding. Stopped when destroyed.
#pragma once
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "integration/rpc/GameSystemService.h"
#include "integration/rpc/SeasonRankingService.h"

namespace QuillmoorTest {

struct RecordedCall {
    std::string Path;  // "/GameSystem.GameSystemService/Lookup"
    std::multimap<std::string, std::string> Headers;
    std::chrono::system_clock::time_point Deadline;
    std::string RequestBytes;
};

struct ScriptedAnswer {
    std::shared_ptr<google::protobuf::Message> Response;  // none: an empty response
    grpc::Status Status = grpc::Status::OK;
    std::chrono::milliseconds Delay{0};  // waited before answering, unless the call ends first
};

class FakeIntegrationServer {
public:
    /// Insecure unless `credentials` are given. Aborts the test if the port cannot be bound.
    explicit FakeIntegrationServer(std::shared_ptr<grpc::ServerCredentials> credentials = nullptr);
    ~FakeIntegrationServer();

    int Port() const { return _port; }
    std::string Target() const { return "127.0.0.1:" + std::to_string(_port); }
    std::shared_ptr<grpc::Channel> InsecureChannel() const;

    /// The answer of every later call of `rpc` (its name, "Lookup").
    void Script(const std::string& rpc, ScriptedAnswer answer);
    std::vector<RecordedCall> Calls() const;
    /// Waits up to `timeout` until `count` calls have arrived.
    bool WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const;

    /// Called by the services.
    grpc::Status Serve(const std::string& rpc, grpc::ServerContext* context,
                       const google::protobuf::Message& request,
                       google::protobuf::Message* response);

private:
    class GameSystem;
    class SeasonRanking;

    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::map<std::string, ScriptedAnswer> _answers;
    std::vector<RecordedCall> _calls;
    std::map<grpc::ServerContextBase*, std::string> _paths;
    std::unique_ptr<GameSystem> _gameSystem;
    std::unique_ptr<SeasonRanking> _seasonRanking;
    std::unique_ptr<grpc::Server> _server;
    int _port = 0;
};

/// A server whose services are the bare bases: every rpc answers UNIMPLEMENTED.
class BareIntegrationServer {
public:
    BareIntegrationServer();
    ~BareIntegrationServer();
    std::shared_ptr<grpc::Channel> InsecureChannel() const;

private:
    struct Bases;
    std::unique_ptr<Bases> _bases;
    std::unique_ptr<grpc::Server> _server;
    int _port = 0;
};

/// A loopback port that nothing listens on (bound once by a server that has since stopped).
int ClosedLoopbackPort();

}  // namespace QuillmoorTest
