// The server bases: every rpc a server does not override answers UNIMPLEMENTED with an empty
// detail, and both ways of binding list the rpcs in the service's declared order.
#include <gtest/gtest.h>

#include "tests/integration/support/FakeIntegrationServer.h"
#include "tests/integration/support/RpcCases.h"
#include "tests/integration/support/WireTestHelpers.h"

namespace {

using QuillmoorTest::AllRpcs;
using QuillmoorTest::RpcCase;

TEST(ServerBaseTest, EveryRpcOfTheBareBasesAnswersUnimplemented) {
    QuillmoorTest::BareIntegrationServer server;
    auto channel = server.InsecureChannel();
    // Both clients use one channel, so the bare server has to answer for both services.
    Integration::GameSystemServiceClient gameSystem(channel);
    Integration::SeasonRankingServiceClient seasonRanking(channel);
    QuillmoorTest::Clients clients{gameSystem, seasonRanking};
    for (const RpcCase& rpc : AllRpcs()) {
        // Both ways of calling are tried, since the failure must look the same whether the caller
        // blocks or awaits.
        for (bool async : {false, true}) {
            SCOPED_TRACE(rpc.Rpc + (async ? " async" : " blocking"));
            // Whatever the request.
            auto request = QuillmoorTest::NewMessage(rpc.Request);
            QuillmoorTest::FillAllFields(*request, 5);
            QuillmoorTest::CallOutcome outcome = rpc.CallBare(clients, *request, async);
            EXPECT_EQ(outcome.Status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
            EXPECT_EQ(outcome.Status.error_message(), "");
            // A failed call hands back no message at all, not an empty one.
            EXPECT_EQ(outcome.Response, nullptr);
        }
    }
}

struct Binding {
    Integration::MethodInfo method;
    Integration::UnaryHandler handler;
};

// Stores what BindService passes instead of registering it with a server. The vector keeps the
// order of the calls, so an index in it is the rpc's place in the binding order.
class RecordingBinder final : public Integration::ServiceBinder {
public:
    void AddMethod(const Integration::MethodInfo& method,
                   Integration::UnaryHandler handler) override {
        // The handler runs on the implementation given to BindService, so that object must outlive
        // any use of the stored handler.
        bindings.push_back({method, std::move(handler)});
    }
    std::vector<Binding> bindings;
};

// Overrides nothing, so its handlers run the base's own answers.
struct BareGameSystem final : Integration::GameSystemServiceBase {};
struct BareSeasonRanking final : Integration::SeasonRankingServiceBase {};

struct ServesLeagueResult final : Integration::SeasonRankingServiceBase {
    grpc::Status GetLeagueResult(grpc::ServerContext*,
                                 const Integration::LeagueResultRequest* request,
                                 Integration::LeagueResultResponse* response) override {
        // Adding one ties the answer to the request, so a default or copied value would not pass
        // for it.
        response->set_tier(request->leagueid() + 1);
        return grpc::Status::OK;
    }
};

TEST(ServerBaseTest, BindersReceiveTheRpcsInDeclaredOrder) {
    std::vector<std::string> gameSystemPaths;
    std::vector<std::string> seasonRankingPaths;
    // Splits the paths by service, keeping their order in the table. The rfind from position 0 is
    // a prefix test: a path that starts with "/GameSystem." goes to the first list, all others go
    // to the second.
    for (const RpcCase& rpc : AllRpcs()) {
        (rpc.Path.rfind("/GameSystem.", 0) == 0 ? gameSystemPaths : seasonRankingPaths)
            .push_back(rpc.Path);
    }

    // Without an implementation: every rpc, in order, without a handler.
    RecordingBinder unbound;
    // A null implementation is allowed here: the methods are still listed, but their handlers are
    // empty and must not be called.
    Integration::GameSystemService::BindService(unbound, nullptr);
    // Asserted before the loop, which indexes the bindings up to 8.
    ASSERT_EQ(unbound.bindings.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(unbound.bindings[i].method.FullName, gameSystemPaths[i]);
        EXPECT_FALSE(unbound.bindings[i].handler);
    }

    // With the bare base: each handler answers UNIMPLEMENTED with an empty detail.
    BareGameSystem bareGameSystem;
    RecordingBinder bound;
    Integration::GameSystemService::BindService(bound, &bareGameSystem);
    ASSERT_EQ(bound.bindings.size(), 9u);
    for (const Binding& binding : bound.bindings) {
        ASSERT_TRUE(binding.handler);
        // The message types differ from rpc to rpc, so they are created from the method's
        // descriptor. The handler is then called directly, with no network in between.
        auto request = QuillmoorTest::NewMessage(binding.method.Descriptor->input_type());
        auto response = QuillmoorTest::NewMessage(binding.method.Descriptor->output_type());
        grpc::ServerContext context;
        grpc::Status status = binding.handler(&context, *request, response.get());
        EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED) << binding.method.Name;
        EXPECT_EQ(status.error_message(), "");
    }

    // An override is what its handler runs; GetLeagueResult stands sixth.
    ServesLeagueResult serving;
    RecordingBinder season;
    Integration::SeasonRankingService::BindService(season, &serving);
    // Eight rpcs here, against nine in the other service; the size is checked before any index is
    // used.
    ASSERT_EQ(season.bindings.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(season.bindings[i].method.FullName, seasonRankingPaths[i]);
    // Index 5 is the sixth place. The name is checked first, because the handler below needs a
    // request of exactly this rpc's type.
    EXPECT_EQ(season.bindings[5].method.Name, "GetLeagueResult");
    Integration::LeagueResultRequest request;
    request.set_leagueid(41);
    Integration::LeagueResultResponse response;
    grpc::ServerContext context;
    ASSERT_TRUE(season.bindings[5].handler(&context, request, &response).ok());
    // League 41 went in and 41 + 1 = 42 comes out, so the handler reached the override and filled
    // the response it was given.
    EXPECT_EQ(response.tier(), 42);
    // The other rpcs of the same object keep the base's answer. The response may be null here
    // because this handler refuses without writing to it.
    EXPECT_EQ(season.bindings[0]
                  .handler(&context, Integration::EnterLeagueRequest(), nullptr)
                  .error_code(),
              grpc::StatusCode::UNIMPLEMENTED);
}

}  // namespace
