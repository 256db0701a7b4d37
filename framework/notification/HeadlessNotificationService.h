// The local-notification service with no device: records every call in order, with the
// channels registered and the notifications posted. The permission is not granted unless a
// test grants it. Safe from any thread.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "framework/notification/INotificationService.h"

namespace TamselFramework::Notification {

class HeadlessNotificationService final : public INotificationService {
public:
    struct Posted {
        AndroidNotification Notification;
        std::string ChannelId;
    };

    void Initialize() override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission) override;
    void SendNotification(const AndroidNotification& notification,
                          const std::string& channelId) override;
    void CancelAllNotifications() override;

    void SetPermissionGranted(bool granted);

    /// "Initialize", "RegisterNotificationChannel:<id>", "HasUserAuthorizedPermission:<name>",
    /// "RequestUserPermission:<name>", "SendNotification:<channel>", "CancelAllNotifications".
    std::vector<std::string> Calls() const;
    std::vector<NotificationChannel> Channels() const;
    std::vector<Posted> Notifications() const;

private:
    void Record(std::string call);

    mutable std::mutex _mutex;
    bool _granted = false;
    std::vector<std::string> _calls;
    std::vector<NotificationChannel> _channels;
    std::vector<Posted> _notifications;
};

}  // namespace TamselFramework::Notification
