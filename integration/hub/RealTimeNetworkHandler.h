// The one real-time hub client of the game, at "hubs/game" under the server address. Every
// connection it makes serves OnEventState and OnNotice.
//
//   auto& hub = Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler::Instance();
#pragma once
#include <string>

#include "integration/hub/SingletonNetwork.h"

namespace Tamsel::Network::RealTime::Integration {

class RealTimeNetworkHandler : public SingletonNetwork<RealTimeNetworkHandler> {
public:
    /// Runs PacketNotifySubscriptionAction, then registers OnEventState and OnNotice.
    void PacketNotifySubscription() override;

protected:
    std::string _hubPath() const override { return "hubs/game"; }
};

}  // namespace Tamsel::Network::RealTime::Integration
