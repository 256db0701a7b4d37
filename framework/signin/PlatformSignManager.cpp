/*
 * Runs a platform sign-in through to a single callback and stores the resulting token. SignIn
 * builds the back end on first need through Initialize, which takes its collaborators from
 * process-wide slots that the static setters fill and the Current functions default. An answer, a
 * time-out and an exception all meet in one finish closure, where a shared flag lets just the
 * first of them count. Replaced services reach the back end only at the next Initialize, while
 * TryGetToken and the Apple queries read the slots directly.
 */
#include "framework/signin/PlatformSignManager.h"

#include <exception>
#include <mutex>

#include "engine/Log.h"
#include "engine/Scope.h"
#include "framework/sdk/MainThread.h"
#include "framework/signin/HeadlessPlatformGameService.h"
#include "framework/signin/PlatformSign_Google.h"

namespace TamselFramework::Network {
namespace {

// Process-wide slots; the mutex guards the three pointers, not the calls made through them.
struct Services {
    std::mutex mutex;
    std::shared_ptr<IPlatformGameService> service;
    std::shared_ptr<IAccountSignInPlugin> accountPlugin;
    std::shared_ptr<IAppleCredentialSource> apple;
};

Services& TheServices() {
    static Services services;
    return services;
}

// Fills an empty slot with the headless service under the lock, so concurrent first callers get
// the same one. The returned copy keeps the service alive after the lock is gone, even if SetSdk
// replaces it.
std::shared_ptr<IPlatformGameService> CurrentService() {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    if (!s.service)
        s.service = std::make_shared<HeadlessPlatformGameService>();
    return s.service;
}

std::shared_ptr<IAccountSignInPlugin> CurrentAccountPlugin() {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    if (!s.accountPlugin)
        s.accountPlugin = std::make_shared<HeadlessAccountSignInPlugin>();
    return s.accountPlugin;
}

std::shared_ptr<IAppleCredentialSource> CurrentApple() {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    if (!s.apple)
        s.apple = std::make_shared<AndroidAppleCredentials>();
    return s.apple;
}

}  // namespace

PlatformSignManager::PlatformSignManager() = default;
PlatformSignManager::~PlatformSignManager() = default;

void PlatformSignManager::SetSdk(std::shared_ptr<IPlatformGameService> service,
                                 std::shared_ptr<IAccountSignInPlugin> accountPlugin) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    s.service = std::move(service);
    s.accountPlugin = std::move(accountPlugin);
}

void PlatformSignManager::SetAppleCredentials(std::shared_ptr<IAppleCredentialSource> source) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    s.apple = std::move(source);
}

void PlatformSignManager::Initialize() {
    _platformSign = std::make_unique<PlatformSign_Google>(CurrentService(), CurrentAccountPlugin());
    _platformSign->Initialize();
}

void PlatformSignManager::SignIn(ESignType signType, std::function<void()> successCallback,
                                 std::function<void()> failedCallback) {
    if (!_platformSign)
        Initialize();
    if (signType == ESignType::IOS_GOOGLE) {
        Engine::Log::Error("ESignType.IOS_GOOGLE 타입은 ios에서만 지원됩니다.");
        if (failedCallback)
            failedCallback();
        return;
    }

    // Main thread only: whichever comes first of the answer and the time-out reports.
    struct Report {
        bool answered = false;
    };
    // Shared by the time-out and every copy of finish, so they all see one flag.
    auto report = std::make_shared<Report>();
    Engine::Ref<PlatformSignManager> self = this;
    auto finish = [self, report, successCallback = std::move(successCallback),
                   failedCallback = std::move(failedCallback)](std::optional<std::string> token) {
        if (report->answered)
            return;
        report->answered = true;
        // The manager may be destroyed before the answer comes; a token that arrives then counts
        // as a failure and is not stored.
        PlatformSignManager* manager = self.Get();
        if (token && manager != nullptr) {
            manager->_token = std::move(*token);
            if (successCallback)
                successCallback();
        } else if (failedCallback) {
            failedCallback();
        }
    };
    // The delay is passed in seconds: a count of 5000 ms becomes 5.0. Nothing here cancels the
    // timer; after an answer it finds the flag set and returns.
    Engine::Scope::Detached().InvokeUnscaled(
        "platform sign-in time-out", static_cast<float>(Sdk::SDK_TIMEOUT.count()) / 1000.0f,
        [finish, report] {
            if (report->answered)
                return;
            Engine::Log::Error(
                "[ PlatformSignManager ] The platform sign-in did not answer within " +
                std::to_string(Sdk::SDK_TIMEOUT.count()) + " ms");
            finish(std::nullopt);
        });
    try {
        // Both answers are posted to the main thread because finish changes the flag and _token
        // without a lock.
        _platformSign->SignIn(
            [finish](std::string token) {
                Sdk::RunOnMainThread([finish, token = std::move(token)] { finish(token); });
            },
            [finish] { Sdk::RunOnMainThread([finish] { finish(std::nullopt); }); });
    } catch (const std::exception& e) {
        // A platform that throws has failed the sign-in; the caller hears it like any failure.
        Engine::Log::Error(std::string("[ PlatformSignManager ] SignIn: ") + e.what());
        // Runs directly on the thread that called SignIn; an answer already posted finds the flag
        // set and is dropped.
        finish(std::nullopt);
    }
}

void PlatformSignManager::SignOut() {
    if (!_platformSign)
        Initialize();
    _platformSign->SignOut();
}

void PlatformSignManager::TryGetToken() {
    try {
        // If the read throws, the assignment does not happen and the previous token stays.
        _token = CurrentService()->LocalUserIdToken();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[ PlatformSignManager ] TryGetToken: ") + e.what());
    }
}

std::optional<Credential> PlatformSignManager::TryGetAppleFirebaseCredential() {
    return CurrentApple()->FirebaseCredential();
}

std::optional<AppleIdCredential> PlatformSignManager::TryGetAppleIdCredential() {
    return CurrentApple()->IdCredential();
}

}  // namespace TamselFramework::Network
