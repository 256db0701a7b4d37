#include "framework/identity/FirebaseManager.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "framework/identity/HeadlessIdentitySdk.h"
#include "framework/notification/HeadlessNotificationService.h"
#include "framework/notification/NotificationManager.h"
#include "framework/sdk/MainThread.h"
#include "framework/signin/HeadlessPlatformGameService.h"
#include "framework/signin/PlatformSignManager.h"
#include "tests/framework/SettingsFolder.h"
#include "tests/framework/sdk/FrameDriver.h"

namespace {

using namespace TamselFramework::Network;
using TamselFramework::Notification::HeadlessNotificationService;
using TamselFramework::Notification::TamselNotification;
using TamselFramework::Sdk::Answer;
using TamselFramework::Sdk::Completion;
using TamselFramework::Sdk::SdkVoid;

class FirebaseManagerTest : public testing::Test {
protected:
    void SetUp() override {
        _folder.Write("TamselFrameworkConfig", {{"projectCode", "QM"},
                                                {"gpgsSignInWebClientID", "web"},
                                                {"notificationChannelID", "push"}});
        ASSERT_TRUE(Engine::PlayerPrefs::Load(_folder.Path() / "prefs.json"));
        TamselFirebaseManager::SetSdk(_sdk);
        PlatformSignManager::SetSdk(_platform, std::make_shared<HeadlessAccountSignInPlugin>());
        TamselNotification::SetService(_notifications);
        Engine::Platform::SetSystem(std::make_shared<Engine::HeadlessSystemInfo>(
            Engine::SystemLanguage::Korean, "Android OS 13 / API-33 (TQ3A)", "1.0.0"));
        Engine::MainThreadQueue::Main().Clear();
    }
    void TearDown() override {
        FirebaseManager::ResetInstance();
        TamselFirebaseManager::SetSdk(nullptr);
        TamselFirebaseManager::SetApplePlugin(nullptr);
        TamselFirebaseManager::SetNeedSignOut(false);
        PlatformSignManager::SetSdk(nullptr, nullptr);
        PlatformSignManager::SetAppleCredentials(nullptr);
        TamselNotification::SetService(nullptr);
        Engine::Platform::SetSystem(nullptr);
        Engine::PlayerPrefs::Reset();
        Engine::MainThreadQueue::Main().Clear();
    }

    /// What a callback reported, and on which thread.
    template <typename T>
    struct Reported {
        std::optional<T> value;
        std::thread::id thread;
        int calls = 0;
        std::string authTokenAtCallback;
        double engineTime = 0;
    };
    template <typename T>
    std::function<void(T)> Into(Reported<T>& reported) {
        return [&reported](T value) {
            reported.value = value;
            reported.thread = std::this_thread::get_id();
            ++reported.calls;
            reported.authTokenAtCallback = FirebaseManager::Instance().AuthToken();
            reported.engineTime = Engine::Loop::Current()->Clock().time;
        };
    }
    template <typename T>
    void WaitFor(const Reported<T>& reported) {
        ASSERT_TRUE(FrameworkTest::TickUntil(_loop, [&] { return reported.calls > 0; }));
    }

    /// The dependency check has found the SDK.
    void Ready() {
        Reported<bool> ready;
        FirebaseManager::Instance().CheckAndFixDependencies(Into(ready));
        WaitFor(ready);
        ASSERT_EQ(ready.value, true);
    }
    /// The platform sign-in has run, leaving the platform token given.
    void PlatformSignedIn(const std::string& token) {
        _platform->SetLocalUserIdToken(token);
        PlatformSignManager::Instance()->SignIn(PlatformSignManager::ESignType::ANDROID_GOOGLE,
                                                nullptr, nullptr);
    }
    int Count(const std::vector<std::string>& calls, const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    Engine::Loop _loop;
    FrameworkTest::SettingsFolder _folder;
    std::shared_ptr<HeadlessIdentitySdk> _sdk = std::make_shared<HeadlessIdentitySdk>();
    std::shared_ptr<HeadlessPlatformGameService> _platform =
        std::make_shared<HeadlessPlatformGameService>();
    std::shared_ptr<HeadlessNotificationService> _notifications =
        std::make_shared<HeadlessNotificationService>();
};

/// The game's hook is empty; this one counts.
class RecordingFirebaseManager final : public TamselFirebaseManager {
public:
    int updates = 0;

protected:
    void TryUpdateFcmToken() override { ++updates; }
};

TEST_F(FirebaseManagerTest, TheDependencyCheckReportsOnTheMainThreadAndAlwaysSubscribesThePush) {
    struct Case {
        const char* name;
        Answer<DependencyStatus> answer;
        bool available;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"available, from the SDK thread",
         Answer<DependencyStatus>::Value(DependencyStatus::Available, Completion::OnWorker), true,
         ""},
        {"missing",
         Answer<DependencyStatus>::Value(DependencyStatus::UnavailableMissing,
                                         Completion::OnWorker),
         false, ""},
        {"throws from the call",
         Answer<DependencyStatus>::Throw(std::runtime_error("no play services"),
                                         Completion::ThrowOnCall),
         false, "no play services"},
        {"fails with a nested cause",
         Answer<DependencyStatus>::ThrowNested(std::runtime_error("check failed"),
                                               std::runtime_error("updater crashed"),
                                               Completion::OnWorker),
         false, "check failed\nupdater crashed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseManager::ResetInstance();
        _sdk->Dependencies().Push(c.answer);
        Engine::Log::Capture log;
        Reported<bool> reported;
        FirebaseManager::Instance().CheckAndFixDependencies(Into(reported));
        WaitFor(reported);
        EXPECT_EQ(reported.value, c.available);
        EXPECT_EQ(reported.calls, 1);
        EXPECT_EQ(reported.thread, std::this_thread::get_id());
        EXPECT_EQ(FirebaseManager::Instance().Auth() != nullptr, c.available);
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error));
        }
        EXPECT_TRUE(log.Contains("FirebaseManager.InitMessage()"));
        EXPECT_EQ(_sdk->TokenHandlerCount(), 1);
        EXPECT_EQ(_sdk->MessageHandlerCount(), 1);
    }
}

TEST_F(FirebaseManagerTest, TwoDependencyChecksStillHandleEachPushOnce) {
    Ready();
    Ready();
    EXPECT_EQ(Count(_sdk->Calls(), "TokenRegistrationOnInit:true"), 2);
    EXPECT_EQ(_sdk->MessageHandlerCount(), 1);
    _sdk->RaiseMessageReceivedOnSdkThread({PushNotification{"Event", "Gold x2"}, {}});
    _sdk->WaitIdle();
    _loop.Tick();  // handed to the main thread: the notification component is made
    _loop.Tick();  // it starts and shows what it was handed
    EXPECT_EQ(_notifications->Notifications().size(), 1u);
}

TEST_F(FirebaseManagerTest, APushFromTheSdkThreadIsHandledOnTheMainThread) {
    Ready();
    Engine::Log::Capture log;
    _sdk->RaiseTokenReceivedOnSdkThread("push-token-1");
    _sdk->RaiseMessageReceivedOnSdkThread({PushNotification{"Title", "Body"}, {}});
    _sdk->WaitIdle();
    // Nothing of the game was touched on the SDK's thread.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("FIREBASE_TOKEN"));
    EXPECT_EQ(Engine::Object::FindObjectOfType<NotificationManager>(), nullptr);
    _loop.Tick();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("FIREBASE_TOKEN"), "push-token-1");
    EXPECT_EQ(FirebaseManager::Instance().FCMToken(), "push-token-1");
    EXPECT_NE(Engine::Object::FindObjectOfType<NotificationManager>(), nullptr);
    _loop.Tick();  // the channel is registered, then the held push is shown
    ASSERT_EQ(_notifications->Notifications().size(), 1u);
    EXPECT_EQ(_notifications->Notifications()[0].ChannelId, "push");
    EXPECT_FALSE(log.Contains("push-token-1"));
}

TEST_F(FirebaseManagerTest, APushMessageTakesItsTitleAndBodyFromTheNotificationElseTheData) {
    struct Case {
        const char* name;
        PushMessage message;
        std::string line;
        std::string title;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"notification and data",
         {PushNotification{"N title", "N body"}, {{"title", "D title"}, {"body", "D body"}}},
         "type: notification, title: N title, body: N body",
         "N title",
         "N body"},
        {"data with only a body",
         {std::nullopt, {{"body", "Only body"}}},
         "type: data, title: , body: Only body",
         "",
         "Only body"},
        {"neither", {std::nullopt, {}}, "type: , title: , body: ", "", ""},
    };
    Ready();
    NotificationManager::Instance();
    _loop.Tick();  // started: pushes are shown at once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = _notifications->Notifications().size();
        Engine::Log::Capture log;
        _sdk->RaiseMessageReceived(c.message);
        EXPECT_TRUE(log.Contains("FirebaseManager.OnMessageReceived() => " + c.line));
        auto posted = _notifications->Notifications();
        ASSERT_EQ(posted.size(), before + 1);
        EXPECT_EQ(posted.back().Notification.Title, c.title);
        EXPECT_EQ(posted.back().Notification.Text, c.body);
    }
}

TEST_F(FirebaseManagerTest, PushDataIsLoggedByItsKeysOnly) {
    Ready();
    _loop.Tick();
    Engine::Log::Capture log;
    _sdk->RaiseMessageReceived(
        {std::nullopt, {{"title", "Hi"}, {"body", "There"}, {"coupon", "SECRET-CODE-991"}}});
    EXPECT_TRUE(log.Contains("FirebaseManager.OnMessageReceived() data keys: body, coupon, title"));
    EXPECT_FALSE(log.Contains("SECRET-CODE-991"));
}

TEST_F(FirebaseManagerTest, AnEmptyRegistrationTokenKeepsTheStoredOne) {
    RecordingFirebaseManager manager;
    manager.OnFcmTokenReceived("stored-token");
    EXPECT_EQ(manager.updates, 1);
    manager.OnFcmTokenReceived("");
    EXPECT_EQ(manager.updates, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("FIREBASE_TOKEN"), "stored-token");
    EXPECT_EQ(manager.FCMToken(), "stored-token");
}

TEST_F(FirebaseManagerTest, TheGoogleSignInWaitsForALatePlatformToken) {
    struct Case {
        const char* name;
        std::string tokenAtSignIn;
        std::vector<std::string> laterReads;
        std::string laterToken;
        int reads;
        int waits;
        std::string credentialToken;
    };
    const std::vector<Case> cases = {
        {"already there", "platform-token", {}, "", 0, 0, "platform-token"},
        {"at the third attempt", "", {"", "", "late-token"}, "", 3, 2, "late-token"},
        {"never", "", {}, "", 20, 20, ""},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformSignedIn(c.tokenAtSignIn);
        _platform->ScriptTokenReads(c.laterReads);
        _platform->SetLocalUserIdToken(c.laterToken);
        int readsBefore = _platform->TokenReads();
        double start = _loop.Clock().time;
        Reported<FirebaseTaskState> reported;
        FirebaseManager::Instance().SignInGoogle(Into(reported));
        FrameworkTest::TickFrames(_loop, FrameworkTest::FramesFor(std::chrono::seconds(11)));
        ASSERT_EQ(reported.calls, 1);
        EXPECT_EQ(reported.value, FirebaseTaskState::Success);
        EXPECT_EQ(_platform->TokenReads() - readsBefore, c.reads);
        // Each wait is 500 ms of engine time; the rest of the sign-in answers at once.
        double waited = reported.engineTime - start;
        EXPECT_GE(waited, c.waits * 0.5 - 1e-6);
        EXPECT_LE(waited, c.waits * 0.5 + (c.waits + 1) * 2.0 / 60.0);
        EXPECT_EQ(_sdk->Credentials().back().IdToken, c.credentialToken);
        EXPECT_EQ(_sdk->Credentials().back().Provider, "google.com");
        EXPECT_FALSE(_sdk->Credentials().back().AccessToken);
        EXPECT_NE(FirebaseManager::Instance().User(), nullptr);
    }
}

TEST_F(FirebaseManagerTest, AGoogleSignInThatFailsSaysHow) {
    struct Case {
        const char* name;
        bool ready;
        std::optional<Answer<bool>> signIn;
        FirebaseTaskState state;
        std::string error;
        bool platformSignedOut;
    };
    const std::vector<Case> cases = {
        {"no user", true, Answer<bool>::Value(false, Completion::OnWorker),
         FirebaseTaskState::Canceled, "", true},
        {"rejected", true,
         Answer<bool>::ThrowNested(std::runtime_error("sign-in rejected"),
                                   std::runtime_error("network down"), Completion::OnWorker),
         FirebaseTaskState::Exception, "sign-in rejected\nnetwork down", false},
        {"no dependency check", false, std::nullopt, FirebaseTaskState::Exception,
         "no dependency check has found it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseManager::ResetInstance();
        if (c.ready)
            Ready();
        PlatformSignedIn("platform-token");
        if (c.signIn)
            _sdk->SignIns().Push(*c.signIn);
        int signOutsBefore = Count(_platform->Calls(), "SignOut");
        Engine::Log::Capture log;
        Reported<FirebaseTaskState> reported;
        FirebaseManager::Instance().SignInGoogle(Into(reported));
        WaitFor(reported);
        EXPECT_EQ(reported.value, c.state);
        EXPECT_EQ(reported.thread, std::this_thread::get_id());
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error));
        }
        EXPECT_EQ(Count(_platform->Calls(), "SignOut") - signOutsBefore,
                  c.platformSignedOut ? 1 : 0);
        EXPECT_EQ(FirebaseManager::Instance().User(), nullptr);
    }
}

TEST_F(FirebaseManagerTest, ASignInFirstSignsOutTheUserKeptFromAnEarlierRun) {
    Ready();
    for (bool guest : {true, false}) {
        _sdk->SetCurrentUser("kept-user");
        auto before = _sdk->Calls().size();
        Reported<FirebaseTaskState> reported;
        if (guest) {
            FirebaseManager::Instance().SignInGuest(Into(reported));
        } else {
            PlatformSignedIn("platform-token");
            FirebaseManager::Instance().SignInGoogle(Into(reported));
        }
        WaitFor(reported);
        EXPECT_EQ(reported.value, FirebaseTaskState::Success);
        auto calls = _sdk->Calls();
        std::vector<std::string> after(calls.begin() + static_cast<long>(before), calls.end());
        ASSERT_GE(after.size(), 2u);
        EXPECT_EQ(after[0], "SignOut");
        EXPECT_EQ(after[1], guest ? "SignInAnonymously" : "SignInWithCredential:google.com");
        EXPECT_NE(FirebaseManager::Instance().User()->UserId(), "kept-user");
    }
    _sdk->SignIns().Push(Answer<bool>::Value(false));
    Reported<FirebaseTaskState> none;
    FirebaseManager::Instance().SignInGuest(Into(none));
    WaitFor(none);
    EXPECT_EQ(none.value, FirebaseTaskState::Canceled);
    EXPECT_EQ(FirebaseManager::Instance().User(), nullptr);
}

TEST_F(FirebaseManagerTest, SetTokenStoresAFreshTokenBeforeItReports) {
    struct Case {
        const char* name;
        bool signedIn;
        Answer<std::string> token;
        FirebaseTaskState state;
        std::string authToken;
    };
    const std::vector<Case> cases = {
        {"a token from the SDK thread", true,
         Answer<std::string>::Value("id-token-1", Completion::OnWorker), FirebaseTaskState::Success,
         "id-token-1"},
        {"a blank token", true, Answer<std::string>::Value("  ", Completion::OnWorker),
         FirebaseTaskState::Canceled, "  "},
        {"no user", false, Answer<std::string>::Value("unused"), FirebaseTaskState::Exception, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseManager::ResetInstance();
        Ready();
        if (c.signedIn)
            _sdk->SetCurrentUser("user");
        _sdk->IdTokens().Push(c.token);
        Reported<FirebaseTaskState> reported;
        FirebaseManager::Instance().SetToken(Into(reported));
        WaitFor(reported);
        EXPECT_EQ(reported.value, c.state);
        EXPECT_EQ(reported.thread, std::this_thread::get_id());
        EXPECT_EQ(reported.authTokenAtCallback, c.authToken);
        if (c.signedIn) {
            EXPECT_EQ(_sdk->Calls().back(), "Token:true");
        }
        _sdk->SetCurrentUser("");  // a fresh user for the next case
        _sdk->DefaultAuth()->SignOut();
    }
}

TEST_F(FirebaseManagerTest, AnSdkThatNeverAnswersEndsTheStepAsAnException) {
    Ready();
    _sdk->SetCurrentUser("user");
    _sdk->IdTokens().Push(Answer<std::string>::Value("too late", Completion::Manually));
    Engine::Log::Capture log;
    Reported<FirebaseTaskState> reported;
    FirebaseManager::Instance().SetToken(Into(reported));
    FrameworkTest::TickFrames(_loop, 60);
    EXPECT_EQ(reported.calls, 0);
    FrameworkTest::TickFrames(_loop, FrameworkTest::FramesFor(TamselFramework::Sdk::SDK_TIMEOUT));
    EXPECT_EQ(reported.calls, 1);
    EXPECT_EQ(reported.value, FirebaseTaskState::Exception);
    EXPECT_TRUE(log.Contains("no answer within 60000 ms", Engine::LogLevel::Error));
    std::thread late([this] { _sdk->IdTokens().CompleteNext(); });
    late.join();
    _loop.Tick();
    EXPECT_EQ(reported.calls, 1);
    EXPECT_EQ(FirebaseManager::Instance().AuthToken(), "");
}

/// An iOS device: the platform sign-in has both Apple credentials.
class IosAppleCredentials final : public IAppleCredentialSource {
public:
    std::optional<Credential> FirebaseCredential() override {
        return Credential{"apple.com", "apple-id-token", std::nullopt, "nonce"};
    }
    std::optional<AppleIdCredential> IdCredential() override {
        PersonName name;
        name.GivenName = "Minji";
        name.FamilyName = "Kim";
        return AppleIdCredential{"apple-user", name, ""};
    }
};

TEST_F(FirebaseManagerTest, TheAppleSignInFailsOnAndroidAndNamesTheUserOnIos) {
    Ready();
    {
        Engine::Log::Capture log;
        Reported<bool> reported;
        FirebaseManager::Instance().SignInApple(Into(reported));
        WaitFor(reported);
        EXPECT_EQ(reported.value, false);
        EXPECT_TRUE(log.Contains("AppleFirebaseCredential은 ios에서만 지원됩니다.",
                                 Engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("no back-end credential", Engine::LogLevel::Error));
    }
    PlatformSignManager::SetAppleCredentials(std::make_shared<IosAppleCredentials>());
    _sdk->ProfileUpdates().Push(Answer<SdkVoid>::Value({}, Completion::OnWorker));
    Reported<bool> reported;
    FirebaseManager::Instance().SignInApple(Into(reported));
    WaitFor(reported);
    EXPECT_EQ(reported.value, true);
    EXPECT_EQ(reported.thread, std::this_thread::get_id());
    EXPECT_EQ(_sdk->Credentials().back().Provider, "apple.com");
    EXPECT_EQ(_sdk->Calls().back(), "UpdateUserProfile:Minji Kim");
    ASSERT_NE(FirebaseManager::Instance().User(), nullptr);
    EXPECT_EQ(FirebaseManager::Instance().User()->DisplayName(), "Minji Kim");
}

TEST_F(FirebaseManagerTest, NeedSignOutSignsOutTheKeptUserDuringTheCheck) {
    _sdk->SetCurrentUser("kept-user");
    Ready();
    EXPECT_EQ(Count(_sdk->Calls(), "SignOut"), 0);
    TamselFirebaseManager::SetNeedSignOut(true);
    Ready();
    EXPECT_EQ(Count(_sdk->Calls(), "SignOut"), 1);
    EXPECT_EQ(_sdk->DefaultAuth()->CurrentUser(), nullptr);
}

}  // namespace
