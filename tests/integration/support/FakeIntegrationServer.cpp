/*
 * Runs real gRPC servers on loopback whose answers the tests script and whose incoming calls they
 * can read back. Each rpc of both fake services ends in Serve, which logs the call, waits out the
 * scripted delay and then answers. The call path comes from an interceptor factory that runs
 * before the handler and leaves it under the call's context for Serve to collect. gRPC threads and
 * the test thread share the answers, paths and log, all under one mutex. A script has to be in
 * place before the call it is meant for. A second server registers the service bases with nothing
 * overridden.
 */
#include "tests/integration/support/FakeIntegrationServer.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace QuillmoorTest {

// `#Rpc` turns the method name into the string under which Serve looks up the script, so Lookup is
// scripted as "Lookup". `override` makes the build fail if a signature no longer matches the
// service base.
#define QUILLMOOR_FAKE_RPC(Rpc, Request, Response)                                      \
    grpc::Status Rpc(grpc::ServerContext* context, const Integration::Request* request, \
                     Integration::Response* response) override {                        \
        return _owner.Serve(#Rpc, context, *request, response);                         \
    }

// Holds nothing but a reference to its owner, so both services share one script table and one log.
// The owner holds this object by unique_ptr, which keeps the reference valid.
class FakeIntegrationServer::GameSystem final : public Integration::GameSystemServiceBase {
public:
    explicit GameSystem(FakeIntegrationServer& owner) : _owner(owner) {}
    QUILLMOOR_FAKE_RPC(Lookup, LookupRequest, LookupResponse)
    QUILLMOOR_FAKE_RPC(VersionNotice, VersionNoticeRequest, VersionNoticeResponse)
    QUILLMOOR_FAKE_RPC(CheckServerStatus, CheckServerStatusRequest, CheckServerStatusResponse)
    QUILLMOOR_FAKE_RPC(LookupLogin, LookupLoginRequest, LookupLoginResponse)
    QUILLMOOR_FAKE_RPC(MultiChannelLookUpLogin, MultiChannelLookUpLoginRequest,
                       MultiChannelLookUpLoginResponse)
    QUILLMOOR_FAKE_RPC(MultiChannelLookUp, MultiChannelLookUpRequest, MultiChannelLookUpResponse)
    QUILLMOOR_FAKE_RPC(MultiChannelChange, MultiChannelChangeRequest, MultiChannelChangeResponse)
    QUILLMOOR_FAKE_RPC(GetChannelList, GetChannelListRequest, GetChannelListResponse)
    QUILLMOOR_FAKE_RPC(StaticNoticeList, StaticNoticeListRequest, StaticNoticeListResponse)

private:
    FakeIntegrationServer& _owner;
};

// GetLeagueResult shows why the macro takes message names separately: its messages are
// LeagueResultRequest and LeagueResultResponse.
class FakeIntegrationServer::SeasonRanking final : public Integration::SeasonRankingServiceBase {
public:
    explicit SeasonRanking(FakeIntegrationServer& owner) : _owner(owner) {}
    QUILLMOOR_FAKE_RPC(EnterLeague, EnterLeagueRequest, EnterLeagueResponse)
    QUILLMOOR_FAKE_RPC(GetLeagueMembers, GetLeagueMembersRequest, GetLeagueMembersResponse)
    QUILLMOOR_FAKE_RPC(UpdatePoint, UpdatePointRequest, UpdatePointResponse)
    QUILLMOOR_FAKE_RPC(CheckLeagueIsRunning, CheckLeagueIsRunningRequest,
                       CheckLeagueIsRunningResponse)
    QUILLMOOR_FAKE_RPC(CheckSeasonIsRunning, CheckSeasonIsRunningRequest,
                       CheckSeasonIsRunningResponse)
    QUILLMOOR_FAKE_RPC(GetLeagueResult, LeagueResultRequest, LeagueResultResponse)
    QUILLMOOR_FAKE_RPC(CreateUniqueNickname, CreateUniqueNicknameRequest,
                       CreateUniqueNicknameResponse)
    QUILLMOOR_FAKE_RPC(GetBeforeLeagueId, GetBeforeLeagueIdRequest, GetBeforeLeagueIdResponse)

private:
    FakeIntegrationServer& _owner;
};

#undef QUILLMOOR_FAKE_RPC

namespace {

// Tells the fake which call path the server matched for each call, keyed by its context.
class PathRecorderFactory final : public grpc::experimental::ServerInterceptorFactoryInterface {
public:
    explicit PathRecorderFactory(std::function<void(grpc::ServerContextBase*, std::string)> record)
        : _record(std::move(record)) {}
    grpc::experimental::Interceptor* CreateServerInterceptor(
        grpc::experimental::ServerRpcInfo* info) override {
        // Only the call's info is wanted, so it is recorded here, and the null return tells gRPC
        // to add no interceptor to this call.
        _record(info->server_context(), info->method());
        return nullptr;
    }

private:
    std::function<void(grpc::ServerContextBase*, std::string)> _record;
};

// Null credentials mean plain text, and an empty `recordPath` means no interceptor. Asking for
// port 0 lets the system pick a free one, which is written to `*port` during start, so parallel
// test runs don't collide. Returns null after recording a test failure if the start fails.
std::unique_ptr<grpc::Server> StartServer(
    std::vector<grpc::Service*> services, std::shared_ptr<grpc::ServerCredentials> credentials,
    int* port, std::function<void(grpc::ServerContextBase*, std::string)> recordPath) {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0",
                             credentials ? credentials : grpc::InsecureServerCredentials(), port);
    for (grpc::Service* service : services)
        builder.RegisterService(service);
    if (recordPath) {
        std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>>
            creators;
        creators.push_back(std::make_unique<PathRecorderFactory>(std::move(recordPath)));
        builder.experimental().SetInterceptorCreators(std::move(creators));
    }
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    if (!server || *port == 0) {
        ADD_FAILURE() << "the loopback test server could not start";
        return nullptr;
    }
    return server;
}

// Accepts null because StartServer returns it on failure. Once this returns no handler is running,
// so whatever the handlers use may be destroyed.
void Stop(grpc::Server* server) {
    if (server == nullptr)
        return;
    // Calls still running are cancelled at once; their handlers see it and return.
    server->Shutdown(std::chrono::system_clock::now());
    server->Wait();
}

}  // namespace

// The server starts in the body, after all members are built, because a call may reach the
// services, the mutex and the maps as soon as it listens. The builder takes no ownership of the
// services; this object keeps them alive.
FakeIntegrationServer::FakeIntegrationServer(std::shared_ptr<grpc::ServerCredentials> credentials)
    : _gameSystem(std::make_unique<GameSystem>(*this)),
      _seasonRanking(std::make_unique<SeasonRanking>(*this)) {
    _server = StartServer({&Integration::GameSystemService::BindService(*_gameSystem),
                           &Integration::SeasonRankingService::BindService(*_seasonRanking)},
                          std::move(credentials), &_port,
                          [this](grpc::ServerContextBase* context, std::string path) {
                              std::lock_guard lock(_mutex);
                              // Assignment rather than insertion: if a context's address is reused
                              // while an old entry remains, the new path replaces it.
                              _paths[context] = std::move(path);
                          });
}

FakeIntegrationServer::~FakeIntegrationServer() {
    // Comes before any member is destroyed, since running handlers still use the mutex, the log
    // and the services.
    Stop(_server.get());
}

std::shared_ptr<grpc::Channel> FakeIntegrationServer::InsecureChannel() const {
    return grpc::CreateChannel(Target(), grpc::InsecureChannelCredentials());
}

// Replaces an earlier script for the same rpc and stays in force for every later call. The key is
// the bare method name, without the service.
void FakeIntegrationServer::Script(const std::string& rpc, ScriptedAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[rpc] = std::move(answer);
}

// Returns a copy, so the caller can read it while gRPC threads append to the log.
std::vector<RecordedCall> FakeIntegrationServer::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

// `count` is the total since the server started, not the number of new calls. Returns at once if
// that many are already logged, and false if the timeout passes first.
bool FakeIntegrationServer::WaitForCalls(std::size_t count,
                                         std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    return _arrived.wait_for(lock, timeout, [&] { return _calls.size() >= count; });
}

grpc::Status FakeIntegrationServer::Serve(const std::string& rpc, grpc::ServerContext* context,
                                          const google::protobuf::Message& request,
                                          google::protobuf::Message* response) {
    RecordedCall call;
    for (const auto& [key, value] : context->client_metadata()) {
        // Metadata strings aren't NUL-terminated and binary values may contain NULs, so both are
        // copied by length.
        call.Headers.emplace(std::string(key.data(), key.size()),
                             std::string(value.data(), value.size()));
    }
    call.Deadline = context->deadline();
    call.RequestBytes = request.SerializeAsString();
    ScriptedAnswer answer;
    {
        std::lock_guard lock(_mutex);
        auto found = _answers.find(rpc);
        if (found != _answers.end())
            answer = found->second;
    }
    {
        std::lock_guard lock(_mutex);
        auto path = _paths.find(static_cast<grpc::ServerContextBase*>(context));
        if (path != _paths.end()) {
            // Taken out of the map once used, which keeps it from growing and from giving a later
            // call with the same context address an old path.
            call.Path = path->second;
            _paths.erase(path);
        }
        // Logged before the delay, so WaitForCalls can report a call that is still in flight.
        _calls.push_back(std::move(call));
    }
    _arrived.notify_all();

    auto until = std::chrono::steady_clock::now() + answer.Delay;
    // Polls every 2 ms so that a cancelled call ends early instead of sleeping through its delay;
    // with 100 ms that is at most about 50 rounds, and with no delay the loop is skipped.
    while (std::chrono::steady_clock::now() < until && !context->IsCancelled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (context->IsCancelled())
        return grpc::Status::CANCELLED;
    // Without a scripted message the response stays at its defaults. A scripted one has to be of
    // this rpc's response type, as CopyFrom requires.
    if (answer.Response)
        response->CopyFrom(*answer.Response);
    return answer.Status;
}

struct BareIntegrationServer::Bases {
    struct GameSystem final : Integration::GameSystemServiceBase {};
    struct SeasonRanking final : Integration::SeasonRankingServiceBase {};
    GameSystem gameSystem;
    SeasonRanking seasonRanking;
};

// Null credentials and a null recorder: plain text, with no call paths kept.
BareIntegrationServer::BareIntegrationServer() : _bases(std::make_unique<Bases>()) {
    _server = StartServer({&_bases->gameSystem, &_bases->seasonRanking}, nullptr, &_port, nullptr);
}

BareIntegrationServer::~BareIntegrationServer() {
    Stop(_server.get());
}

std::shared_ptr<grpc::Channel> BareIntegrationServer::InsecureChannel() const {
    return grpc::CreateChannel("127.0.0.1:" + std::to_string(_port),
                               grpc::InsecureChannelCredentials());
}

// Borrows a port from the system by starting a server, then stops it, so nothing of ours listens
// there on return. `bare` is declared before the server and so outlives it. If the start failed,
// the result is 0 and the test has already been marked as failed.
int ClosedLoopbackPort() {
    int port = 0;
    struct Bare final : Integration::GameSystemServiceBase {
    } bare;
    std::unique_ptr<grpc::Server> server = StartServer({&bare}, nullptr, &port, nullptr);
    Stop(server.get());
    return port;
}

}  // namespace QuillmoorTest
