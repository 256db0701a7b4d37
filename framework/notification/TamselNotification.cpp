#include "framework/notification/TamselNotification.h"

#include <charconv>
#include <ctime>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "framework/notification/HeadlessNotificationService.h"

namespace TamselFramework::Notification {
namespace {

std::mutex g_serviceMutex;
std::shared_ptr<INotificationService> g_service;

std::shared_ptr<INotificationService> CurrentService() {
    std::lock_guard lock(g_serviceMutex);
    if (!g_service)
        g_service = std::make_shared<HeadlessNotificationService>();
    return g_service;
}

/// The API level: the number in the two characters after the first "-" of the description
/// ("Android OS 13 / API-33 (...)"), blanks around it allowed; nothing when there is none.
std::optional<int> ApiLevel(std::string_view description) {
    auto dash = description.find('-');
    if (dash == std::string_view::npos || description.size() < dash + 3)
        return std::nullopt;
    std::string_view digits = description.substr(dash + 1, 2);
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return level;
}

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

TamselNotification::TamselNotification() : _service(CurrentService()) {}

void TamselNotification::SetService(std::shared_ptr<INotificationService> service) {
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}

void TamselNotification::Start() {
    Initialize();
    ApplySetting();
    CancelNotification();
    // Pushes that came before the channel existed are shown now, after the clean slate.
    auto pending = std::move(_pendingPushes);
    _pendingPushes.clear();
    for (const auto& [title, body] : pending)
        ShowPush(title, body);
}

void TamselNotification::Initialize() {
    _service->Initialize();
    std::string channelId = CHANNEL_ID();
    if (channelId.empty()) {
        Engine::Log::Error("[ TamselNotificationManager ] 채널 아이디를 등록해야합니다.");
        return;
    }
    _service->RegisterNotificationChannel(
        NotificationChannel{channelId, CHANNEL_NAME, CHANNEL_DESCRIPTION, Importance::High});
}

void TamselNotification::ApplySetting() {
    if (!_service->HasUserAuthorizedPermission(PERMISSION))
        _service->RequestUserPermission(PERMISSION);
    _applySetting = true;
}

void TamselNotification::CancelNotification() {
    _service->CancelAllNotifications();
}

void TamselNotification::OnApplicationPause(bool pause) {
    if (!_applySetting)
        return;
    if (pause) {
        SendNotification();
    } else {
        CancelNotification();
    }
}

void TamselNotification::Send(int seconds, const std::string& title, const std::string& desc) {
    if (!isPushOn)
        return;
    auto fireTime = std::chrono::system_clock::now() + std::chrono::seconds(seconds);
    Engine::Log::Info("Send Local Notification title = " + title + ", desc = " + desc +
                      ", time = " + LocalTimeText(fireTime));
    _service->SendNotification(
        AndroidNotification{title, desc, SMALL_ICON(), LARGE_ICON(), fireTime}, CHANNEL_ID());
}

void TamselNotification::SendNotificationFromFCM(const std::string& title,
                                                 const std::string& body) {
    if (!_applySetting) {
        _pendingPushes.emplace_back(title, body);
        return;
    }
    ShowPush(title, body);
}

void TamselNotification::ShowPush(const std::string& title, const std::string& body) {
    std::string description = Engine::Platform::System().OperatingSystem();
    Engine::Log::Info("androidInfo: " + description);
    std::optional<int> level = ApiLevel(description);
    if (!level) {
        Engine::Log::Error(
            "[ TamselNotification ] The API level cannot be read from the operating-system "
            "description \"" +
            description + "\"; the pushed message is not shown.");
        return;
    }
    if (*level < MINIMUM_PUSH_API_LEVEL) {
        Engine::Log::Error("Android 8.0 이상의 디바이스에서만 푸시 알림이 정상적으로 표시됩니다.");
        return;
    }
    auto fireTime = std::chrono::system_clock::now() + std::chrono::seconds(1);
    _service->SendNotification(
        AndroidNotification{title, body, SMALL_ICON(), LARGE_ICON(), fireTime}, CHANNEL_ID());
    Engine::Log::Info("Received a new message from: " + title + "_" + body);
}

}  // namespace TamselFramework::Notification
