#include "framework/signin/PlatformSignManager.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "framework/sdk/MainThread.h"
#include "framework/signin/HeadlessPlatformGameService.h"
#include "tests/framework/SettingsFolder.h"
#include "tests/framework/sdk/FrameDriver.h"

namespace {

using namespace TamselFramework::Network;
using TamselFramework::Sdk::Answer;
using TamselFramework::Sdk::Completion;
using ESignType = PlatformSignManager::ESignType;

class PlatformSignManagerTest : public testing::Test {
protected:
    void SetUp() override {
        _folder.Write("TamselFrameworkConfig", {{"projectCode", "QM"},
                                                {"gpgsSignInWebClientID", "web-client-7"},
                                                {"notificationChannelID", "channel"}});
        PlatformSignManager::SetSdk(_service, _plugin);
        Engine::MainThreadQueue::Main().Clear();
    }
    void TearDown() override {
        PlatformSignManager::SetSdk(nullptr, nullptr);
        PlatformSignManager::SetAppleCredentials(nullptr);
        Engine::MainThreadQueue::Main().Clear();
    }

    /// Signs in and records which callback ran, and on which thread.
    void SignIn(ESignType type) {
        PlatformSignManager::Instance()->SignIn(
            type,
            [this] {
                _answers.push_back("success");
                _threads.push_back(std::this_thread::get_id());
            },
            [this] {
                _answers.push_back("failed");
                _threads.push_back(std::this_thread::get_id());
            });
    }

    Engine::Loop _loop;
    FrameworkTest::SettingsFolder _folder;
    std::shared_ptr<HeadlessPlatformGameService> _service =
        std::make_shared<HeadlessPlatformGameService>();
    std::shared_ptr<HeadlessAccountSignInPlugin> _plugin =
        std::make_shared<HeadlessAccountSignInPlugin>();
    std::vector<std::string> _answers;
    std::vector<std::thread::id> _threads;
};

TEST_F(PlatformSignManagerTest, TheFirstSignInConfiguresThePlatformOnceOnAKeptObject) {
    SignIn(ESignType::ANDROID_GOOGLE);
    SignIn(ESignType::ANDROID_GOOGLE);
    auto& manager = *PlatformSignManager::Instance();
    EXPECT_EQ(manager.gameObject()->Name(),
              "TamselFramework.Network.PlatformSignManager (Singleton)");
    EXPECT_TRUE(manager.gameObject()->IsKeptAcrossScenes());
    EXPECT_EQ(_service->Calls(),
              (std::vector<std::string>{"Initialize", "SetDebugLogEnabled:true", "Activate",
                                        "Authenticate", "Authenticate"}));
    PlatformGameServiceConfiguration expected;
    expected.RequestServerAuthCode = true;
    expected.ForceRefreshToken = false;
    expected.EnableSavedGames = true;
    expected.RequestIdToken = true;
    expected.RequestEmail = true;
    EXPECT_EQ(_service->Configuration(), expected);
    ASSERT_EQ(_plugin->Configurations().size(), 1u);
    EXPECT_EQ(_plugin->Configurations()[0],
              (AccountSignInConfiguration{"web-client-7", true, true, false}));
    EXPECT_EQ(_answers, (std::vector<std::string>{"success", "success"}));
}

TEST_F(PlatformSignManagerTest, EachSignTypeIsSignedInOrRefused) {
    struct Case {
        ESignType type;
        bool authenticates;
        std::string answer;
    };
    for (const Case& c : {Case{ESignType::ANDROID_GOOGLE, true, "success"},
                          Case{ESignType::IOS_APPLE, true, "success"},
                          Case{ESignType::IOS_GOOGLE, false, "failed"}}) {
        _answers.clear();
        int before = static_cast<int>(_service->Calls().size());
        _service->SetLocalUserIdToken("token-" + std::to_string(static_cast<int>(c.type)));
        Engine::Log::Capture log;
        SignIn(c.type);
        EXPECT_EQ(_answers, std::vector<std::string>{c.answer});
        auto calls = _service->Calls();
        bool authenticated =
            calls.back() == "Authenticate" && static_cast<int>(calls.size()) > before;
        EXPECT_EQ(authenticated, c.authenticates) << static_cast<int>(c.type);
        EXPECT_EQ(log.Contains("ESignType.IOS_GOOGLE 타입은 ios에서만 지원됩니다.",
                               Engine::LogLevel::Error),
                  !c.authenticates);
        if (c.authenticates) {
            EXPECT_EQ(PlatformSignManager::Instance()->Token(),
                      "token-" + std::to_string(static_cast<int>(c.type)));
        }
    }
}

TEST_F(PlatformSignManagerTest, AFailedAuthenticationKeepsTheTokenAndAnEmptyTokenStillSucceeds) {
    _service->SetLocalUserIdToken("first");
    SignIn(ESignType::ANDROID_GOOGLE);
    _service->Authentication().Push(Answer<bool>::Value(false));
    SignIn(ESignType::ANDROID_GOOGLE);
    EXPECT_EQ(PlatformSignManager::Instance()->Token(), "first");
    // Signed in before the service has issued the token: the caller must fetch it again.
    _service->SetLocalUserIdToken("");
    SignIn(ESignType::ANDROID_GOOGLE);
    EXPECT_EQ(PlatformSignManager::Instance()->Token(), "");
    EXPECT_EQ(_answers, (std::vector<std::string>{"success", "failed", "success"}));
}

TEST_F(PlatformSignManagerTest, APlatformThatThrowsFailsTheSignInOnce) {
    _service->Authentication().Push(
        Answer<bool>::Throw(std::runtime_error("service crashed"), Completion::ThrowOnCall));
    Engine::Log::Capture log;
    SignIn(ESignType::ANDROID_GOOGLE);
    EXPECT_EQ(_answers, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains("SignIn: service crashed", Engine::LogLevel::Error));
    FrameworkTest::TickFrames(_loop, FrameworkTest::FramesFor(TamselFramework::Sdk::SDK_TIMEOUT));
    EXPECT_EQ(_answers, std::vector<std::string>{"failed"});
}

TEST_F(PlatformSignManagerTest, AnAnswerFromTheServiceThreadIsReportedOnTheMainThread) {
    _service->Authentication().Push(Answer<bool>::Value(true, Completion::OnWorker));
    _service->SetLocalUserIdToken("worker-token");
    SignIn(ESignType::ANDROID_GOOGLE);
    _service->WaitIdle();
    EXPECT_TRUE(_answers.empty());
    EXPECT_EQ(PlatformSignManager::Instance()->Token(), "");  // not written off the main thread
    _loop.Tick();
    ASSERT_EQ(_answers, std::vector<std::string>{"success"});
    EXPECT_EQ(_threads[0], std::this_thread::get_id());
    EXPECT_NE(_service->WorkerThread(), std::this_thread::get_id());
    EXPECT_EQ(PlatformSignManager::Instance()->Token(), "worker-token");
}

TEST_F(PlatformSignManagerTest, AServiceThatNeverAnswersFailsOnceAfterTheTimeOut) {
    _service->Authentication().Push(Answer<bool>::Value(true, Completion::Manually));
    SignIn(ESignType::ANDROID_GOOGLE);
    FrameworkTest::TickFrames(_loop, 60);
    EXPECT_TRUE(_answers.empty());
    Engine::Log::Capture log;
    FrameworkTest::TickFrames(_loop, FrameworkTest::FramesFor(TamselFramework::Sdk::SDK_TIMEOUT));
    EXPECT_EQ(_answers, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains("The platform sign-in did not answer", Engine::LogLevel::Error));
    // The answer that comes after all is not reported a second time.
    std::thread late([this] { _service->Authentication().CompleteNext(); });
    late.join();
    _loop.Tick();
    EXPECT_EQ(_answers, std::vector<std::string>{"failed"});
}

TEST_F(PlatformSignManagerTest, SignOutBeforeAnySignInConfiguresFirstAndKeepsTheToken) {
    auto& manager = *PlatformSignManager::Instance();
    manager.SignOut();
    EXPECT_EQ(_service->Calls(), (std::vector<std::string>{"Initialize", "SetDebugLogEnabled:true",
                                                           "Activate", "SignOut"}));
    _service->SetLocalUserIdToken("kept");
    SignIn(ESignType::ANDROID_GOOGLE);
    manager.SignOut();
    EXPECT_EQ(manager.Token(), "kept");
}

TEST_F(PlatformSignManagerTest, TryGetTokenReadsTheServiceNowAndFailsCleanlyBeforeInitialise) {
    auto& manager = *PlatformSignManager::Instance();
    {
        Engine::Log::Capture log;
        manager.TryGetToken();
        EXPECT_TRUE(log.Contains("TryGetToken: the platform game service is not initialised",
                                 Engine::LogLevel::Error));
        EXPECT_EQ(manager.Token(), "");
    }
    manager.Initialize();
    _service->SetLocalUserIdToken("");
    manager.TryGetToken();
    EXPECT_EQ(manager.Token(), "");
    _service->SetLocalUserIdToken("now");
    manager.TryGetToken();
    EXPECT_EQ(manager.Token(), "now");
}

TEST_F(PlatformSignManagerTest, TheAppleCredentialsExistOnlyOnIos) {
    auto& manager = *PlatformSignManager::Instance();
    Engine::Log::Capture log;
    EXPECT_FALSE(manager.TryGetAppleFirebaseCredential());
    EXPECT_FALSE(manager.TryGetAppleIdCredential());
    EXPECT_TRUE(
        log.Contains("AppleFirebaseCredential은 ios에서만 지원됩니다.", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("AppleIdCredential은 ios에서만 지원됩니다.", Engine::LogLevel::Error));
}

}  // namespace
