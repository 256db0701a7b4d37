// The login pipeline over the game's own platform services (their headless SDKs scripted), a
// gRPC login server and a geolocation web server on loopback.
#include "framework/network/TamselIntegrationManager.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "framework/ads/AdsManager.h"
#include "framework/buildsetting/Watermark.h"
#include "framework/buildsetting/templates/WatermarkTemplate.h"
#include "framework/identity/FirebaseManager.h"
#include "framework/identity/HeadlessIdentitySdk.h"
#include "framework/network/IntegrationManager.h"
#include "framework/network/SampleScene.h"
#include "framework/signin/HeadlessPlatformGameService.h"
#include "framework/signin/PlatformSign_Google.h"
#include "framework/sound/SoundManager.h"
#include "integration/connector/IntegrationServerConnector.h"
#include "integration/hub/RealTimeNetworkHandler.h"
#include "tests/framework/SettingsFolder.h"
#include "tests/framework/country/LoopbackServer.h"
#include "tests/framework/sdk/FrameDriver.h"
#include "tests/integration/support/FakeIntegrationServer.h"

namespace {

using namespace std::chrono_literals;
using namespace TamselFramework::Network;
using Tamsel::Network::Integration::IntegrationServerConnector;
using Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler;
using TamselFramework::Sdk::Answer;
using TamselFramework::Sdk::Completion;
namespace ResultCode = Integration::Values::ResultCodes;
using Hooks = std::vector<std::string>;

// LoginAnswer puts this token in each answer it builds, so a case can compare it with the
// connector's stored token and also search the log for it.
constexpr const char* JWT = "jwt-of-the-pipeline";

/// The pipeline with hooks that say when they run.
class RecordingManager final : public TamselIntegrationManager {
public:
    // The names are kept in call order, so comparing the whole vector with one name proves both
    // which hook ran and that it ran once.
    Hooks hooks;

protected:
    void OnFirebaseCheckFailed() override { hooks.push_back("OnFirebaseCheckFailed"); }
    void OnPlatformSignInFailed() override { hooks.push_back("OnPlatformSignInFailed"); }
    void OnFirebaseSignInFailed() override { hooks.push_back("OnFirebaseSignInFailed"); }
    void OnFirebaseGetTokenFailed() override { hooks.push_back("OnFirebaseGetTokenFailed"); }
    void OnGameServerSignInFailed() override { hooks.push_back("OnGameServerSignInFailed"); }
};

// The token and the hub address are filled in whatever the code is, so an Abnormal answer differs
// from a Success one by its result code alone.
std::shared_ptr<Integration::MultiChannelLookUpLoginResponse> LoginAnswer(
    Integration::ResultCodes code, const std::string& hub) {
    auto answer = std::make_shared<Integration::MultiChannelLookUpLoginResponse>();
    answer->set_resultcode(code);
    answer->set_jwt(JWT);
    Integration::ServerUrl* url = answer->add_serverurls();
    url->set_servertypecode("RE");
    url->set_url(hub);
    return answer;
}

class TamselIntegrationManagerTest : public testing::Test {
protected:
    // The services set here are reached through static setters, so they must be in place before a
    // case starts a login. A failed ASSERT here skips the case body, but TearDown still runs.
    void SetUp() override {
        _folder.Write("TamselFrameworkConfig", {{"projectCode", "QM"},
                                                {"gpgsSignInWebClientID", "web"},
                                                {"notificationChannelID", "push"}});
        // With DEV the login goes to the fake server's port; the service entry points at a port
        // that refuses connections.
        WriteBuildSetting("DEV", _login.Port(), _refused.Port());
        // The device language set below is Korean, so JP in the request shows that the country
        // came from this web answer and not from the language.
        _geo.AnswerJson("/own", R"({"countryCode":"JP"})");
        _folder.Write("CountryCodeEndpoints", {{"ownAddressGeolocation", _geo.Url("/own")},
                                               {"publicIpServices", nlohmann::json::array()},
                                               {"perIpGeolocationBase", _geo.Url("/geo/")}});
        ASSERT_TRUE(Engine::PlayerPrefs::Load(_folder.Path() / "prefs.json"));
        TamselFirebaseManager::SetSdk(_sdk);
        PlatformSignManager::SetSdk(_platform, std::make_shared<HeadlessAccountSignInPlugin>());
        // The login request is expected to carry "Android" out of this longer system description,
        // and 1.4.2 as the app version.
        Engine::Platform::SetSystem(std::make_shared<Engine::HeadlessSystemInfo>(
            Engine::SystemLanguage::Korean, "Android OS 13 / API-33", "1.4.2"));
        // The queue belongs to the process, so work left by an earlier test would otherwise run in
        // this test's frames.
        Engine::MainThreadQueue::Main().Clear();
        // Both time limits are static. They are put back here and in TearDown, so a case that
        // shortens one to 300 ms cannot affect the next.
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
        TamselIntegrationManager::SetStepTimeout(TamselIntegrationManager::STEP_TIMEOUT);
    }
    // What the static setters hold would outlive the fixture, so each one is given null or its
    // default again.
    void TearDown() override {
        TamselIntegrationManager::SetStepTimeout(TamselIntegrationManager::STEP_TIMEOUT);
        IntegrationServerConnector::SetCallDeadline(IntegrationServerConnector::CALL_DEADLINE);
        FirebaseManager::ResetInstance();
        TamselFirebaseManager::SetSdk(nullptr);
        PlatformSignManager::SetSdk(nullptr, nullptr);
        Engine::Platform::SetSystem(nullptr);
        Engine::PlayerPrefs::Reset();
        Engine::MainThreadQueue::Main().Clear();
    }

    // The stage entry gets the refused port whatever the arguments are;
    // TheDeployLevelPicksTheServer depends on that.
    void WriteBuildSetting(const std::string& deploy, int devPort, int servicePort) {
        auto server = [](int port) {
            return nlohmann::json{{"server", "127.0.0.1"}, {"port", port}, {"protocol", "HTTP"}};
        };
        _folder.Write("BuildSetting", {{"dev", server(devPort)},
                                       {"stage", server(_refused.Port())},
                                       {"service", server(servicePort)},
                                       {"deploy", deploy},
                                       {"clientVersion", "1.4.2"},
                                       {"market", "GOOGLE"},
                                       {"buildNumber", "7"}});
        // Settings that were already loaded would hide the new file, so they are dropped and the
        // next read sees what was just written.
        FrameworkTest::UnloadFrameworkAssets();
    }

    /// Runs Connect to its end, frames stepping about as fast as the wall clock (so the
    /// platform services' own minute-long bounds stay far off); nothing when it did not end
    /// within 20 s.
    std::optional<bool> Connect(TamselIntegrationManager& manager) {
        // A login that hangs gives an empty optional, which equals neither true nor false, so a
        // case fails on it whichever result it expects.
        auto task = manager.Connect();
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!task.IsDone()) {
            if (std::chrono::steady_clock::now() > until)
                return std::nullopt;
            // Each turn sleeps at least 1 ms and advances the engine by 1 ms, so 20 s of wall time
            // is at most about 20,000 frames, or 20 s of engine time. The sleep also leaves the
            // loopback servers time to answer.
            _loop->Tick(0.001f);
            std::this_thread::sleep_for(1ms);
        }
        return task.GetResult();
    }

    // Searching backwards from position 0 can match only at the start, so "Token:" finds an entry
    // with anything after the colon but not one that has the text further in.
    std::vector<std::string> IdentityCallsStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        // This reads whichever SDK _sdk points to now, so replacing the SDK starts the count again
        // from nothing.
        for (const auto& call : _sdk->Calls())
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    bool PlatformAuthenticated() const {
        // The list is held in a local so that begin and end come from the same vector.
        auto calls = _platform->Calls();
        return std::find(calls.begin(), calls.end(), "Authenticate") != calls.end();
    }

    /// A new engine loop, hence a new channel provider and channel for the next login.
    void NewLoop() {
        // The old loop is destroyed before the new one is built, so the two never exist together.
        _loop.reset();
        _loop.emplace();
    }

public:  // for the cases' set-up
    // These members are public because the arrange lambdas use them through a
    // TamselIntegrationManagerTest reference. The cases are derived classes, and C++ does not let
    // those reach protected members through a base reference. The loop is declared first and so is
    // destroyed last, after the servers and SDKs below it; it is optional so that NewLoop can
    // replace it.
    std::optional<Engine::Loop> _loop{std::in_place};
    FrameworkTest::SettingsFolder _folder;
    FrameworkTest::LoopbackServer _geo;
    FrameworkTest::RefusedPort _refused;
    QuillmoorTest::FakeIntegrationServer _login;
    std::shared_ptr<HeadlessIdentitySdk> _sdk = std::make_shared<HeadlessIdentitySdk>();
    std::shared_ptr<HeadlessPlatformGameService> _platform =
        std::make_shared<HeadlessPlatformGameService>();
};

TEST_F(TamselIntegrationManagerTest, ACompleteLoginSendsTheFiveValuesAndHandsTheTokenToTheHub) {
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Success, "hub.test:4100")});
    RecordingManager manager;
    // The capture opens before the login so that the token search at the end covers what the whole
    // pipeline logs.
    Engine::Log::Capture log;
    EXPECT_EQ(Connect(manager), true);
    EXPECT_TRUE(manager.hooks.empty()) << testing::PrintToString(manager.hooks);

    // This must be an ASSERT, since the code below indexes the first call.
    ASSERT_EQ(_login.Calls().size(), 1u);
    Integration::MultiChannelLookUpLoginRequest request;
    // The request is parsed from the bytes the server received, so the checks cover what went over
    // the wire.
    ASSERT_TRUE(request.ParseFromString(_login.Calls()[0].RequestBytes));
    EXPECT_EQ(request.projectcode(), "QM");
    EXPECT_EQ(request.countrycode(), "JP");
    EXPECT_EQ(request.ostypecode(), "Android");
    EXPECT_EQ(request.appversion(), "1.4.2");
    EXPECT_EQ(request.firebasetoken(), "headless-id-token") << "the back end's ID token";
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), JWT);
    EXPECT_EQ(RealTimeNetworkHandler::Instance().Uri(), "https://hub.test:4100/hubs/game");
    // Neither the login server's token nor the ID token may appear in a log message, even on
    // success.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(JWT), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("headless-id-token"), std::string::npos) << entry.message;
    }
}

// Each row breaks one step and leaves the others at their defaults. The counts of calls made to
// the services then show how far the pipeline went.
TEST_F(TamselIntegrationManagerTest, TheFirstFailingStepCallsOnlyItsHookAndNoLaterStepRuns) {
    struct Case {
        const char* what;
        std::function<void(TamselIntegrationManagerTest&)> arrange;
        std::string hook;
        // With 3, for example, the platform was asked and one SignInWithCredential was made, but
        // no token was requested and no login was sent.
        int reached;  // 1 dependency check .. 5 login
    };
    const std::vector<Case> cases = {
        {"the SDK is unavailable",
         [](auto& t) {
             t._sdk->Dependencies().Push(
                 Answer<DependencyStatus>::Value(DependencyStatus::UnavailableDisabled));
         },
         "OnFirebaseCheckFailed", 1},
        {"the dependency check never answers",
         [](auto& t) {
             // The scripted value is a good one, so it is the missing completion alone that fails
             // the step, once the step timeout has passed.
             t._sdk->Dependencies().Push(
                 Answer<DependencyStatus>::Value(DependencyStatus::Available, Completion::Never));
         },
         "OnFirebaseCheckFailed", 1},
        {"the platform refuses",
         [](auto& t) { t._platform->Authentication().Push(Answer<bool>::Value(false)); },
         "OnPlatformSignInFailed", 2},
        {"the platform never answers",
         [](auto& t) {
             // As with the dependency check, the answer would be a success if it came; the timeout
             // must count as a platform failure.
             t._platform->Authentication().Push(Answer<bool>::Value(true, Completion::Never));
         },
         "OnPlatformSignInFailed", 2},
        {"the back end refuses the sign-in",
         [](auto& t) { t._sdk->SignIns().Push(Answer<bool>::Value(false)); },
         "OnFirebaseSignInFailed", 3},
        {"no ID token comes",
         [](auto& t) { t._sdk->IdTokens().Push(Answer<std::string>::Value("")); },
         "OnFirebaseGetTokenFailed", 4},
        {"the ID token never comes",
         [](auto& t) {
             t._sdk->IdTokens().Push(Answer<std::string>::Value("late", Completion::Never));
         },
         "OnFirebaseGetTokenFailed", 4},
        {"the login server answers Abnormal",
         [](auto& t) {
             // Here the call itself succeeds and the server counts it; the result code inside the
             // answer is what fails the login.
             t._login.Script("MultiChannelLookUpLogin",
                             {LoginAnswer(ResultCode::Abnormal, "hub.test:4100")});
         },
         "OnGameServerSignInFailed", 5},
    };
    // Three rows wait for an answer that never comes, so the short limit keeps each of them to
    // about 0.3 s. TearDown restores the default.
    TamselIntegrationManager::SetStepTimeout(300ms);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager instance for each row keeps the sign-in state of one row out of the next.
        FirebaseManager::ResetInstance();
        // New fakes start with empty call records and no scripted answers, so the counts below
        // begin at zero and an answer that was not used cannot leak into a later row.
        auto sdk = std::make_shared<HeadlessIdentitySdk>();
        auto platform = std::make_shared<HeadlessPlatformGameService>();
        _sdk = sdk;
        _platform = platform;
        TamselFirebaseManager::SetSdk(_sdk);
        PlatformSignManager::SetSdk(_platform, std::make_shared<HeadlessAccountSignInPlugin>());
        // The signer is not remade here, so it is initialized again after the new SDK is set; a
        // null instance is passed over.
        if (auto* signer = PlatformSignManager::Instance())
            signer->Initialize();
        // The login server is shared by the rows, so its calls are counted as a difference.
        const std::size_t loginsBefore = _login.Calls().size();
        // This has to follow the swap, because the lambdas push their answers into the current
        // _sdk and _platform.
        c.arrange(*this);

        RecordingManager manager;
        EXPECT_EQ(Connect(manager), false);
        EXPECT_EQ(manager.hooks, Hooks{c.hook});
        EXPECT_EQ(PlatformAuthenticated(), c.reached >= 2);
        EXPECT_EQ(IdentityCallsStarting("SignInWithCredential").size(), c.reached >= 3 ? 1u : 0u);
        EXPECT_EQ(IdentityCallsStarting("Token:").size(), c.reached >= 4 ? 1u : 0u);
        EXPECT_EQ(_login.Calls().size() - loginsBefore, c.reached >= 5 ? 1u : 0u);
    }
}

// The pipeline takes the token and the hub address from the answer even when the result code fails
// the login, so both change after a refusal too.
TEST_F(TamselIntegrationManagerTest, ARefusedLoginStillLeavesItsTokenAndHubAddress) {
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Abnormal, "refused.test:1")});
    RecordingManager manager;
    EXPECT_EQ(Connect(manager), false);
    EXPECT_EQ(manager.hooks, Hooks{"OnGameServerSignInFailed"});
    EXPECT_EQ(IntegrationServerConnector::JwtToken(), JWT);
    // No other case uses refused.test, so this address must have come from the refused answer.
    EXPECT_EQ(RealTimeNetworkHandler::Instance().Uri(), "https://refused.test:1/hubs/game");
}

TEST_F(TamselIntegrationManagerTest, ALoginServerThatDoesNotAnswerInTimeIsALoggedFailedCall) {
    // The answer is a success with an OK status, held back for 3 s, ten times the deadline set
    // below. Only the delay can fail this login.
    _login.Script("MultiChannelLookUpLogin",
                  {LoginAnswer(ResultCode::Success, "hub.test:1"), grpc::Status::OK, 3s});
    IntegrationServerConnector::SetCallDeadline(300ms);
    RecordingManager manager;
    Engine::Log::Capture log;
    EXPECT_EQ(Connect(manager), false);
    EXPECT_EQ(manager.hooks, Hooks{"OnGameServerSignInFailed"});
    // An expired deadline is logged as a failed call and then ends in the same hook as a refusal
    // by the server.
    EXPECT_TRUE(log.Contains("API Call Failed: ", Engine::LogLevel::Error));
}

TEST_F(TamselIntegrationManagerTest, TheDeployLevelPicksTheServer) {
    struct Case {
        const char* deploy;
        bool atTheLoginServer;  // the login server is the dev one, the service one is refused
    };
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Success, "hub.test:1")});
    // The stage entry holds the refused port, so STAGE reaching the login server shows that it
    // uses the dev entry. SERVICE takes its own entry, where the connection is refused.
    for (const Case& c : {Case{"DEV", true}, Case{"STAGE", true}, Case{"SERVICE", false}}) {
        SCOPED_TRACE(c.deploy);
        NewLoop();  // the channel is made from the first address a process uses
        WriteBuildSetting(c.deploy, _login.Port(), _refused.Port());
        // The server keeps its record across the rows: the total goes from 0 to 1 for DEV, to 2
        // for STAGE, and stays at 2 for SERVICE.
        const std::size_t before = _login.Calls().size();
        RecordingManager manager;
        EXPECT_EQ(Connect(manager), c.atTheLoginServer);
        EXPECT_EQ(_login.Calls().size() - before, c.atTheLoginServer ? 1u : 0u);
    }
}

TEST_F(TamselIntegrationManagerTest, TheGamesManagerIsOneSharedInstance) {
    EXPECT_EQ(&IntegrationManager::Instance(), &IntegrationManager::Instance());
    // Abnormal is used so that the shared manager goes through its failure hook.
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Abnormal, "hub.test:1")});
    EXPECT_EQ(Connect(IntegrationManager::Instance()), false) << "its hooks do nothing";
}

/// A device whose version query fails.
class BrokenSystemInfo final : public Engine::ISystemInfo {
public:
    // Language and system still answer, so the version query is the one thing that can break the
    // login.
    Engine::SystemLanguage Language() const override { return Engine::SystemLanguage::Korean; }
    std::string OperatingSystem() const override { return "Android OS 13 / API-33"; }
    std::string AppVersion() const override {
        throw std::runtime_error("the package manager is gone");
    }
};

TEST_F(TamselIntegrationManagerTest, TheSampleStartUpSetsTheServicesUpAndLogsTheLogin) {
    // The catalogue is the process's; an earlier test may have registered the template.
    if (!Engine::Assets::Main().IsValidKey(
            TamselFramework::BuildSetting::Watermark::TEMPLATE_NAME)) {
        ASSERT_TRUE(
            TamselFramework::BuildSetting::RegisterWatermarkTemplate(Engine::Assets::Main()));
    }
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Success, "hub.test:1")});
    Engine::Log::Capture log;
    SampleScene* scene = Engine::GameObject::Create("SampleScene")->AddComponent<SampleScene>();
    // The outcome stays empty until the login has ended, so waiting for a value works for success
    // and failure alike.
    ASSERT_TRUE(FrameworkTest::TickUntil(*_loop, [&] { return scene->Outcome().has_value(); }));
    EXPECT_EQ(scene->Outcome(), true);
    // The text means "game server connection : True".
    EXPECT_TRUE(log.Contains("게임 서버 연결 : True", Engine::LogLevel::Info));
    EXPECT_TRUE(TamselFramework::Sound::SoundManager::Instance()->IsInitialized());
    EXPECT_TRUE(TamselFramework::Ads::AdsManager::Instance()->IsInitialized());
    EXPECT_NE(Engine::FindObjectOfType<TamselFramework::BuildSetting::Watermark>(), nullptr)
        << "a DEV build shows its watermark";
}

TEST_F(TamselIntegrationManagerTest, ALoginThatThrowsIsLoggedAsAFailedConnection) {
    _login.Script("MultiChannelLookUpLogin", {LoginAnswer(ResultCode::Success, "hub.test:1")});
    // This replaces the working system from SetUp and must come before the scene starts its login.
    Engine::Platform::SetSystem(std::make_shared<BrokenSystemInfo>());
    Engine::Log::Capture log;
    SampleScene* scene = Engine::GameObject::Create("SampleScene")->AddComponent<SampleScene>();
    ASSERT_TRUE(FrameworkTest::TickUntil(*_loop, [&] { return scene->Outcome().has_value(); }));
    // The exception does not escape through the frame loop; it ends as an outcome of false, with
    // its text logged as an error and the usual result line after the login.
    EXPECT_EQ(scene->Outcome(), false);
    EXPECT_TRUE(log.Contains("the package manager is gone", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("게임 서버 연결 : False", Engine::LogLevel::Info));
    // The version is needed to build the request, so the exception comes before anything is sent.
    EXPECT_TRUE(_login.Calls().empty());
}

// One U+FFFD stands for each longest piece that could have begun a valid character. E2 82 is the
// start of a three-byte character, so it gives one. After ED only 80 to 9F may follow, so ED A0 80
// breaks into three pieces; after F4 only 80 to 8F may follow, so F4 90 80 80 gives four. C0 and
// FF are never valid.
TEST(TamselIntegrationManagerText, ToUTF8KeepsWellFormedTextAndReplacesEachIllFormedPart) {
    struct Case {
        // This is a std::string so that a row can hold a NUL: "a\0b" is built with its length of
        // 3, as the plain constructor would stop after the a. In the literals, x and z end the hex
        // escape before them; a letter from a to f there would be read as part of it.
        std::string in;
        std::string out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    for (const Case& c : {
             Case{"", ""},
             Case{"quillmoor.example", "quillmoor.example"},
             Case{"한국어 ✓ 😀", "한국어 ✓ 😀"},
             Case{"a\xED\xA0\x80z", "a" + fffd + fffd + fffd + "z"},  // an encoded surrogate
             Case{"\xC0\xAF", fffd + fffd},                           // an overlong slash
             Case{"\xE2\x82", fffd},                                  // cut short at the end
             Case{"\xE2\x82x", fffd + "x"},
             Case{"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
             Case{"\xFF", fffd},
             Case{std::string("a\0b", 3), std::string("a\0b", 3)},
         }) {
        // PrintToString escapes the ill-formed bytes, so the trace stays readable.
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(TamselIntegrationManager::ToUTF8(c.in), c.out);
    }
}

}  // namespace
