// The server side of "GameSystem.GameSystemService": a server implementation derives from this base
// and overrides the rpcs it serves; every other rpc answers UNIMPLEMENTED with an empty detail. The
// 9 rpcs are registered in the service's declared order, the order of its descriptor.
//
//   class FakeServer final : public Integration::GameSystemServiceBase {
//       grpc::Status Lookup(grpc::ServerContext*, const Integration::LookupRequest*,
//                    Integration::LookupResponse*) override;
//   };
#pragma once
#include "Integration.GameSystem/integration_game_system_service.grpc.pb.h"

namespace Integration {

class GameSystemServiceBase : public ::GameSystem::GameSystemService::Service {
protected:
    GameSystemServiceBase() = default;
};

}  // namespace Integration
