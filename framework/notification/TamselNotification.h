// The framework's Android notification component. When it starts it registers the app's
// channel, asks for the notification permission and clears the app's notifications; after that
// a pause lets the subclass schedule what it wants, and a resume clears everything again. It
// also shows pushed messages, one second after they arrive; a push that arrives before the
// component has started is held until the channel exists.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "framework/notification/INotificationService.h"

namespace TamselFramework::Notification {

class TamselNotification : public Engine::Component {
public:
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* CHANNEL_NAME = "Tamsel";
    static constexpr const char* CHANNEL_DESCRIPTION = "notifications";
    /// Pushed messages are shown from this API level (Android 8.0) on.
    static constexpr int MINIMUM_PUSH_API_LEVEL = 26;

    /// The service components made from now on use; null restores the headless one.
    static void SetService(std::shared_ptr<INotificationService> service);

    /// The channel every notification is posted on.
    virtual std::string CHANNEL_ID() const = 0;
    virtual std::string SMALL_ICON() const { return "small_icon_id"; }
    virtual std::string LARGE_ICON() const { return "large_icon_id"; }

    /// Initialises the service and registers the channel (an empty channel id is an error).
    void Initialize();
    /// Requests the permission unless granted (not awaited), then accepts pause and resume.
    void ApplySetting();
    /// Cancels all of the app's notifications, scheduled and shown.
    void CancelNotification();

    /// Shows a pushed message one second from now, on devices of API level 26 and later. Before
    /// the component has started, the message waits for the channel.
    void SendNotificationFromFCM(const std::string& title, const std::string& body);

    void OnApplicationPause(bool pause) override;

    /// Whether Send may schedule local notifications (editor data; off unless set).
    bool isPushOn = false;
    bool IsSettingApplied() const { return _applySetting; }

protected:
    TamselNotification();

    void Start() override;

    /// What to schedule when the application goes to the background.
    virtual void SendNotification() = 0;
    /// Schedules a local notification `seconds` from now, when isPushOn.
    void Send(int seconds, const std::string& title, const std::string& desc);

private:
    void ShowPush(const std::string& title, const std::string& body);

    bool _applySetting = false;
    std::vector<std::pair<std::string, std::string>> _pendingPushes;
    std::shared_ptr<INotificationService> _service;
};

}  // namespace TamselFramework::Notification
