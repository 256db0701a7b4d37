#include "framework/notification/HeadlessNotificationService.h"

namespace TamselFramework::Notification {

void HeadlessNotificationService::Record(std::string call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

void HeadlessNotificationService::Initialize() {
    Record("Initialize");
}

void HeadlessNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    std::lock_guard lock(_mutex);
    _calls.push_back("RegisterNotificationChannel:" + channel.Id);
    _channels.push_back(channel);
}

bool HeadlessNotificationService::HasUserAuthorizedPermission(const std::string& permission) {
    std::lock_guard lock(_mutex);
    _calls.push_back("HasUserAuthorizedPermission:" + permission);
    return _granted;
}

void HeadlessNotificationService::RequestUserPermission(const std::string& permission) {
    Record("RequestUserPermission:" + permission);
}

void HeadlessNotificationService::SendNotification(const AndroidNotification& notification,
                                                   const std::string& channelId) {
    std::lock_guard lock(_mutex);
    _calls.push_back("SendNotification:" + channelId);
    _notifications.push_back({notification, channelId});
}

void HeadlessNotificationService::CancelAllNotifications() {
    Record("CancelAllNotifications");
}

void HeadlessNotificationService::SetPermissionGranted(bool granted) {
    std::lock_guard lock(_mutex);
    _granted = granted;
}

std::vector<std::string> HeadlessNotificationService::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<NotificationChannel> HeadlessNotificationService::Channels() const {
    std::lock_guard lock(_mutex);
    return _channels;
}

std::vector<HeadlessNotificationService::Posted> HeadlessNotificationService::Notifications()
    const {
    std::lock_guard lock(_mutex);
    return _notifications;
}

}  // namespace TamselFramework::Notification
