/*
 * Registers the game's notifications on a new connection; SetupHub calls it once the connection is
 * stored and before it starts.
 */
#include "integration/hub/RealTimeNetworkHandler.h"

#include <memory>

#include "integration/hub/packets/Notifications.h"

namespace Tamsel::Network::RealTime::Integration {

void RealTimeNetworkHandler::PacketNotifySubscription() {
    // The action is optional, and calling an empty std::function would throw.
    if (PacketNotifySubscriptionAction)
        PacketNotifySubscriptionAction();
    AddNotification(std::make_shared<::Network::RealTime::Packets::OnEventState>());
    AddNotification(std::make_shared<::Network::RealTime::Packets::OnNotice>());
}

}  // namespace Tamsel::Network::RealTime::Integration
