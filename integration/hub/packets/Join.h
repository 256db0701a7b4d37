// The Join packet, sent on every connection: it carries the login token to the hub and brings
// back the game data. The answer is handled on the main thread: a refused one is logged and
// dropped; an accepted one queues its event states (and, on a first connection, its notices)
// to their handlers and calls the join-complete callback, which therefore runs before them.
#pragma once
#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <functional>

#include <boost/asio/awaitable.hpp>

#include "integration/hub/HubRecords.h"
#include "integration/hub/packets/PacketBase.h"

namespace Tamsel::Network::RealTime::Integration {
class RealTimeNetworkBase;
}

namespace Network::RealTime::Packets {

class Join final : public PacketBase<::RealTime::Gateway::Shared::JoinRequest,
                                     ::RealTime::Gateway::Shared::JoinResponse> {
public:
    using JoinCompleteAction =
        std::function<void(const ::RealTime::Gateway::Shared::JoinResponse&)>;

    explicit Join(std::function<void()> preJoinAction = {})
        : PreJoinAction(std::move(preJoinAction)) {}

    /// Runs on the sending thread, just before the request goes out. What it throws fails
    /// the Send.
    std::function<void()> PreJoinAction;

    /// Sends Join on `hub`'s current connection. Without a login token nothing is sent and
    /// nothing runs. Fails only with what PreJoinAction throws; a failed or refused call is
    /// logged (never with the token) and calls nothing.
    boost::asio::awaitable<void> Send(
        ::Tamsel::Network::RealTime::Integration::RealTimeNetworkBase& hub, bool reconnect,
        JoinCompleteAction joinCompleteCallback);

    /// The main-thread step for an answer: exposed for the hub's own use.
    static void HandleResult(
        const std::optional<::RealTime::Gateway::Shared::JoinResponse>& response, bool reconnect,
        const JoinCompleteAction& joinCompleteCallback);
};

}  // namespace Network::RealTime::Packets
