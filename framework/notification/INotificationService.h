// The Android local-notification service, seen through the calls the notification component
// makes: channels, the runtime permission, posting at a fire time and cancelling everything.
#pragma once
#include <chrono>
#include <string>

namespace TamselFramework::Notification {

/// The service's importance levels; High is its level 4.
enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Importance Level = Importance::Default;
    bool operator==(const NotificationChannel&) const = default;
};

struct AndroidNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::chrono::system_clock::time_point FireTime;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Initialize() = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    /// Asks the user; the answer is not awaited.
    virtual void RequestUserPermission(const std::string& permission) = 0;
    virtual void SendNotification(const AndroidNotification& notification,
                                  const std::string& channelId) = 0;
    /// Cancels every notification of the app, scheduled and shown.
    virtual void CancelAllNotifications() = 0;
};

}  // namespace TamselFramework::Notification
