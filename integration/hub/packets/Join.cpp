#include "integration/hub/packets/Join.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "integration/hub/RealTimeNetworkBase.h"
#include "integration/logic/EventHandler.h"
#include "integration/logic/NoticeHandler.h"

namespace Network::RealTime::Packets {

using namespace ::RealTime::Gateway::Shared;

boost::asio::awaitable<void> Join::Send(
    ::Tamsel::Network::RealTime::Integration::RealTimeNetworkBase& hub, bool reconnect,
    JoinCompleteAction joinCompleteCallback) {
    const std::optional<std::string> jwt = hub.GetJWT();
    if (!jwt || jwt->empty()) {
        Engine::Log::Warning("[ Join ] Join skipped: there is no login token yet");
        co_return;
    }
    if (PreJoinAction)
        PreJoinAction();

    JoinRequest request;
    request.ClientVersion = Engine::Platform::System().AppVersion();
    request.OsTypeCode = hub.OsType();
    request.Jwt = *jwt;

    // The answer of a connection that has been replaced meanwhile is not handed on.
    auto isCurrent = hub.CurrentConnectionCheck();
    Complete complete = [reconnect, isCurrent, callback = std::move(joinCompleteCallback)](
                            const std::optional<JoinResponse>& response) {
        Engine::Result<void> posted =
            Engine::MainThreadQueue::Main().Post([response, reconnect, isCurrent, callback] {
                if (!isCurrent()) {
                    Engine::Log::Info("[ Join ] The answer of a replaced connection was dropped");
                    return;
                }
                HandleResult(response, reconnect, callback);
            });
        if (!posted)
            throw std::runtime_error(posted.Error());
    };
    std::shared_ptr<::Integration::Hub::HubConnection> connection = hub.GameHub();
    co_await PacketBase::Send(std::move(connection), std::move(request), std::move(complete));
}

void Join::HandleResult(const std::optional<JoinResponse>& response, bool reconnect,
                        const JoinCompleteAction& joinCompleteCallback) {
    if (!response) {
        Engine::Log::Warning("[ Join ] Join was answered without a response");
        return;
    }
    if (response->ResultCode != ResultCodes::Success) {
        Engine::Log::Warning("[ Join ] Join was refused: ResultCode " +
                             std::to_string(static_cast<int>(response->ResultCode)));
        return;
    }
    if (response->GameData) {
        // Both handlers queue their work, so it runs after the callback below.
        if (response->GameData->EventStatus) {
            for (const EventState& state : *response->GameData->EventStatus)
                (void)::Network::Logic::EventHandler::Instance().Update(state);
        }
        if (!reconnect && response->GameData->Notices) {
            for (const Notice& notice : *response->GameData->Notices)
                (void)::Network::Logic::NoticeHandler::Instance().Update(notice);
        }
    }
    if (joinCompleteCallback)
        joinCompleteCallback(*response);
}

}  // namespace Network::RealTime::Packets
