// A method the server calls on the client. The hub registers it under its class name
// ("OnEventState") and hands it the call's one argument read as `Notify` (null when the server
// sent nil). It runs on the hub's thread; whatever it does for the game goes through the
// main-thread queue.
#pragma once
#include <functional>
#include <string>

#include "integration/hub/packets/ClassName.h"

namespace Network::RealTime::Packets {

template <typename Notify>
class NotificationBase {
public:
    using NotifyType = Notify;

    virtual ~NotificationBase() = default;

    /// The method name the hub knows this notification by.
    std::string Name() const { return ClassName(typeid(*this)); }

    virtual void Notification(const Notify* notify) = 0;

    std::function<void(const Notify&)> OnNotification;
};

}  // namespace Network::RealTime::Packets
