/*
 * Checks how notification components set themselves up and post messages, using a scripted service
 * that records its calls as text. A component does its start steps in the first frame after it is
 * made: it registers its channel, asks for the permission if needed, and clears old notifications.
 * Pause, resume and incoming pushes depend on those steps, so the cases tick the loop at chosen
 * points and compare the recorded calls before and after. The service and the operating system are
 * set statically, and the channel id comes from a settings file, so the fixture sets them up for
 * each case and clears the service and system afterwards.
 */
#include "framework/notification/TamselNotification.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Platform.h"
#include "framework/notification/HeadlessNotificationService.h"
#include "framework/notification/NotificationManager.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using namespace TamselFramework::Notification;
using namespace std::chrono_literals;

// The service records the permission after a colon, so the expected call strings are built from
// this constant.
constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";

/// A subclass that counts what it is asked to schedule and can send local notifications.
class CountingNotification final : public TamselNotification {
public:
    // This differs from the configured quillmoor_push, so a posted notification shows which
    // component's channel it used.
    std::string CHANNEL_ID() const override { return "counting_channel"; }
    // The cases are outside the class, so they reach Send through this public method.
    void SendIn(int seconds, const std::string& title, const std::string& desc) {
        Send(seconds, title, desc);
    }
    int scheduled = 0;

protected:
    // Nothing is posted here; the count alone shows when the base class asks for scheduling.
    void SendNotification() override { ++scheduled; }
};

class TamselNotificationTest : public testing::Test {
protected:
    void SetUp() override {
        WriteConfig("quillmoor_push");
        TamselNotification::SetService(_service);
        SetOperatingSystem("Android OS 13 / API-33 (TQ3A.230805.001/10316531)");
    }
    void TearDown() override {
        TamselNotification::SetService(nullptr);
        Engine::Platform::SetSystem(nullptr);
    }

    void WriteConfig(const std::string& channel) {
        _folder.Write("TamselFrameworkConfig", {{"projectCode", "QM"},
                                                {"gpgsSignInWebClientID", "web"},
                                                {"notificationChannelID", channel}});
        // A configuration that was already loaded would keep the old channel id, so it is dropped
        // and read again from the new file.
        TamselFramework::Common::TamselFrameworkConfig::Unload();
    }
    static void SetOperatingSystem(const std::string& description) {
        Engine::Platform::SetSystem(std::make_shared<Engine::HeadlessSystemInfo>(
            Engine::SystemLanguage::English, description, "1.0.0"));
    }
    // The game object owns the component, so the reference is valid only while that object lives.
    CountingNotification& MakeCounting() {
        return *Engine::GameObject::Create("Counting")->AddComponent<CountingNotification>();
    }
    int Count(const std::string& call) const {
        int n = 0;
        // The whole entry must match, so a call recorded with an argument is counted only if the
        // argument is given too.
        for (const auto& c : _service->Calls())
            n += c == call ? 1 : 0;
        return n;
    }

    // Declared first, the loop is built before the members below and destroyed after them.
    Engine::Loop _loop;
    FrameworkTest::SettingsFolder _folder;
    std::shared_ptr<HeadlessNotificationService> _service =
        std::make_shared<HeadlessNotificationService>();
};

TEST_F(TamselNotificationTest, StartRegistersTheChannelAsksForThePermissionAndClearsAll) {
    for (bool granted : {false, true}) {
        // A new service for each round starts with an empty record, so the full list of calls can
        // be compared.
        _service = std::make_shared<HeadlessNotificationService>();
        _service->SetPermissionGranted(granted);
        TamselNotification::SetService(_service);
        auto* object = Engine::GameObject::Create("NotificationManager");
        auto* manager = object->AddComponent<NotificationManager>();
        EXPECT_FALSE(manager->IsSettingApplied());
        // Adding the component does not apply the settings; the first frame does.
        _loop.Tick();
        std::vector<std::string> expected = {
            "Initialize", "RegisterNotificationChannel:quillmoor_push",
            std::string("HasUserAuthorizedPermission:") + PERMISSION};
        // The permission is checked in both rounds but requested only when it is missing. Clearing
        // comes last either way.
        if (!granted)
            expected.push_back(std::string("RequestUserPermission:") + PERMISSION);
        expected.push_back("CancelAllNotifications");
        EXPECT_EQ(_service->Calls(), expected) << granted;
        EXPECT_EQ(_service->Channels(),
                  (std::vector<NotificationChannel>{
                      {"quillmoor_push", "Tamsel", "notifications", Importance::High}}));
        EXPECT_TRUE(manager->IsSettingApplied());
        // The object is destroyed at once so that the next round starts with a new manager.
        Engine::DestroyImmediate(object);
    }
}

// An empty id skips the registration and logs an error, but the component still finishes its start
// and counts as set up.
TEST_F(TamselNotificationTest, AnEmptyChannelIdIsAnErrorAndRegistersNoChannel) {
    WriteConfig("");
    Engine::Log::Capture log;
    auto& manager = NotificationManager::Instance();
    _loop.Tick();
    // The text says that a channel id has to be registered.
    EXPECT_TRUE(log.Contains("[ TamselNotificationManager ] 채널 아이디를 등록해야합니다.",
                             Engine::LogLevel::Error));
    EXPECT_TRUE(_service->Channels().empty());
    EXPECT_TRUE(manager.IsSettingApplied());
}

TEST_F(TamselNotificationTest, PauseAndResumeCountOnlyAfterTheStartSteps) {
    auto& notification = MakeCounting();
    // No frame has run yet, so neither the pause nor the resume may reach the service or schedule
    // anything.
    _loop.DispatchApplicationPause(true);
    _loop.DispatchApplicationPause(false);
    EXPECT_EQ(notification.scheduled, 0);
    EXPECT_TRUE(_service->Calls().empty());

    _loop.Tick();
    // This one clearing belongs to the start steps. The pause below schedules without clearing,
    // and the resume clears without scheduling, which takes the count to 2.
    EXPECT_EQ(Count("CancelAllNotifications"), 1);
    _loop.DispatchApplicationPause(true);
    EXPECT_EQ(notification.scheduled, 1);
    EXPECT_EQ(Count("CancelAllNotifications"), 1);
    _loop.DispatchApplicationPause(false);
    EXPECT_EQ(notification.scheduled, 1);
    EXPECT_EQ(Count("CancelAllNotifications"), 2);
}

TEST_F(TamselNotificationTest, SendSchedulesOnlyWhenPushIsOn) {
    auto& notification = MakeCounting();
    _loop.Tick();
    {
        // Push is off until a case turns it on; a send is then dropped without even its log line.
        Engine::Log::Capture log;
        notification.SendIn(30, "Come back", "Your hero waits");
        EXPECT_TRUE(_service->Notifications().empty());
        EXPECT_FALSE(log.Contains("Send Local Notification"));
    }
    notification.isPushOn = true;
    Engine::Log::Capture log;
    // The send reads the clock somewhere between these two readings, so the fire time must lie
    // between before + 30 s and after + 30 s.
    auto before = std::chrono::system_clock::now();
    notification.SendIn(30, "Come back", "Your hero waits");
    auto after = std::chrono::system_clock::now();
    EXPECT_TRUE(
        log.Contains("Send Local Notification title = Come back, desc = Your hero waits, "
                     "time = "));
    auto posted = _service->Notifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].ChannelId, "counting_channel");
    EXPECT_EQ(posted[0].Notification.Title, "Come back");
    EXPECT_EQ(posted[0].Notification.Text, "Your hero waits");
    EXPECT_EQ(posted[0].Notification.SmallIcon, "small_icon_id");
    EXPECT_EQ(posted[0].Notification.LargeIcon, "large_icon_id");
    EXPECT_GE(posted[0].Notification.FireTime, before + 30s);
    EXPECT_LE(posted[0].Notification.FireTime, after + 30s);
}

// The level is read from the digits after "API-". 25 is too old, 26 is the first that shows a
// push, and a description without a readable level is a different error.
TEST_F(TamselNotificationTest, APushIsShownOneSecondLaterFromApiLevel26On) {
    struct Case {
        std::string description;
        bool shown;
        std::string error;
    };
    // The text says that push notifications are shown properly only on devices with Android 8.0 or
    // later.
    const std::string tooOld =
        "Android 8.0 이상의 디바이스에서만 푸시 알림이 정상적으로 표시됩니다.";
    const std::string unreadable = "The API level cannot be read";
    auto& manager = NotificationManager::Instance();
    _loop.Tick();
    // "API-3" is reported as unreadable and not as too old, so a single digit is not taken as
    // level 3.
    for (const Case& c : {
             Case{"Android OS 7.1.1 / API-25 (NMF26F/4319)", false, tooOld},
             Case{"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", true, ""},
             Case{"Android OS 13 / API-33 (TQ3A.230805.001/10316531)", true, ""},
             Case{"Linux 6.1.0 x86_64", false, unreadable},
             Case{"Android OS 13 / API-x3", false, unreadable},
             Case{"Android OS 13 / API-3", false, unreadable},
         }) {
        // The manager stays the same through the rows, so the system description has to be read
        // again for each push.
        SetOperatingSystem(c.description);
        auto before = _service->Notifications().size();
        // Each row has its own capture, so a message from an earlier row cannot satisfy its
        // checks.
        Engine::Log::Capture log;
        auto sent = std::chrono::system_clock::now();
        manager.SendNotificationFromFCM("Event", "Double gold today");
        auto posted = _service->Notifications();
        EXPECT_TRUE(log.Contains("androidInfo: " + c.description)) << c.description;
        EXPECT_EQ(posted.size() - before, c.shown ? 1u : 0u) << c.description;
        if (c.shown) {
            // The newest notification is last. The rows share one service, so earlier posts are
            // still in the list.
            const auto& n = posted.back();
            EXPECT_EQ(n.ChannelId, "quillmoor_push");
            EXPECT_EQ(n.Notification.Title, "Event");
            EXPECT_EQ(n.Notification.Text, "Double gold today");
            EXPECT_EQ(n.Notification.SmallIcon, "small_icon_id");
            EXPECT_EQ(n.Notification.LargeIcon, "large_icon_id");
            EXPECT_GE(n.Notification.FireTime, sent + 1s);
            EXPECT_LE(n.Notification.FireTime, std::chrono::system_clock::now() + 1s);
            EXPECT_TRUE(log.Contains("Received a new message from: Event_Double gold today"));
        } else {
            EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error)) << c.description;
        }
    }
}

TEST_F(TamselNotificationTest, APushBeforeTheStartIsShownOnceTheChannelExists) {
    // The push handler makes the component on demand and hands it the message at once.
    NotificationManager::Instance().SendNotificationFromFCM("Early", "Before start");
    // The message is held back, because its channel is not registered until the first frame.
    EXPECT_TRUE(_service->Notifications().empty());
    _loop.Tick();
    // The held message must go out after CancelAllNotifications, or that call would remove it. The
    // permission is requested because a new service starts without it.
    EXPECT_EQ(_service->Calls(), (std::vector<std::string>{
                                     "Initialize", "RegisterNotificationChannel:quillmoor_push",
                                     std::string("HasUserAuthorizedPermission:") + PERMISSION,
                                     std::string("RequestUserPermission:") + PERMISSION,
                                     "CancelAllNotifications", "SendNotification:quillmoor_push"}));
    ASSERT_EQ(_service->Notifications().size(), 1u);
    EXPECT_EQ(_service->Notifications()[0].Notification.Title, "Early");
}

TEST_F(TamselNotificationTest, InstanceFindsOrMakesOneKeptComponent) {
    auto& first = NotificationManager::Instance();
    EXPECT_EQ(first.gameObject()->Name(), "NotificationManager");
    EXPECT_TRUE(first.gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(&NotificationManager::Instance(), &first);

    // This leaves the reference called first dangling, so it must not be used below.
    Engine::DestroyImmediate(first.gameObject());
    auto* placed = Engine::GameObject::Create("Placed")->AddComponent<NotificationManager>();
    // A component that is already in the scene is used before a new one is made. Looking it up
    // also marks its object as kept, so the check below has to come after this call.
    EXPECT_EQ(&NotificationManager::Instance(), placed);
    EXPECT_TRUE(placed->gameObject()->IsKeptAcrossScenes());
}

}  // namespace
