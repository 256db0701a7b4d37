// The server's calls that the client serves: event states and notices go to their handlers,
// game status to the owner's action. OnGameStatus and OnActionMessage exist for the contract but
// are registered on no connection.
#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "integration/hub/HubRecords.h"
#include "integration/hub/packets/ActionMessages.h"
#include "integration/hub/packets/NotificationBase.h"

namespace Network::RealTime::Packets {

class OnEventState final : public NotificationBase<::RealTime::Gateway::Shared::EventStateNotify> {
public:
    /// Logs "event null" when the state is missing; otherwise routes it to the event handler.
    void Notification(const ::RealTime::Gateway::Shared::EventStateNotify* notify) override;
};

class OnNotice final : public NotificationBase<::RealTime::Gateway::Shared::NoticeNotify> {
public:
    /// Routes the notice to the notice handler; a missing one does nothing.
    void Notification(const ::RealTime::Gateway::Shared::NoticeNotify* notify) override;
};

class OnGameStatus final : public NotificationBase<::RealTime::Gateway::Shared::GameStatusNotify> {
public:
    void Notification(const ::RealTime::Gateway::Shared::GameStatusNotify* notify) override;
};

/// Hands an action message to the first listener whose class name contains the message's
/// action (case-sensitive), in the order the listeners were added.
class OnActionMessage final : public NotificationBase<::RealTime::Gateway::Shared::MessageNotify> {
public:
    /// A message that is not JSON throws (nlohmann::json::exception) back to the hub, which
    /// logs and drops it.
    void Notification(const ::RealTime::Gateway::Shared::MessageNotify* notify) override;

    void AddListener(std::shared_ptr<IOnActionMessageReceived> listener);

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<IOnActionMessageReceived>> _listeners;
};

}  // namespace Network::RealTime::Packets
