// Every rpc of both services as a table row, callable in each of its four call forms, so one
// test can walk all 17 rpcs and all 4 forms.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "integration/rpc/GameSystemService.h"
#include "integration/rpc/SeasonRankingService.h"

namespace QuillmoorTest {

enum class CallForm { Blocking, BlockingWithOptions, Async, AsyncWithOptions };

const char* CallFormName(CallForm form);
inline const CallForm ALL_CALL_FORMS[] = {CallForm::Blocking, CallForm::BlockingWithOptions,
                                          CallForm::Async, CallForm::AsyncWithOptions};

struct Clients {
    Integration::GameSystemServiceClient& GameSystem;
    Integration::SeasonRankingServiceClient& SeasonRanking;
};

struct CallOutcome {
    grpc::Status Status;
    std::unique_ptr<google::protobuf::Message> Response;  // set when the call succeeded
};

struct RpcCase {
    std::string Rpc;   // "Lookup"
    std::string Path;  // "/GameSystem.GameSystemService/Lookup"
    const google::protobuf::Descriptor* Request;
    const google::protobuf::Descriptor* Response;
    /// Calls the rpc in `form`; the header forms get the options' three parts one by one.
    std::function<CallOutcome(Clients&, const google::protobuf::Message& request,
                              const Integration::CallOptions& options, CallForm form)>
        Call;
    /// Calls the header form with the request alone, blocking or awaited.
    std::function<CallOutcome(Clients&, const google::protobuf::Message& request, bool async)>
        CallBare;
};

/// The 9 game-system rpcs, then the 8 season-ranking rpcs, each in service order.
const std::vector<RpcCase>& AllRpcs();

}  // namespace QuillmoorTest
