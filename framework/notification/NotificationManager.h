// The game's notification component: posts on the channel of the framework configuration and
// schedules nothing when the application goes to the background. Made on demand, on an object
// named "NotificationManager" kept across scenes.
#pragma once
#include <string>

#include "framework/notification/TamselNotification.h"

class NotificationManager final : public TamselFramework::Notification::TamselNotification {
public:
    /// The existing component, else one found among the loaded objects, else a new one. Main
    /// thread.
    static NotificationManager& Instance();

    std::string CHANNEL_ID() const override;

protected:
    void SendNotification() override {}
};
