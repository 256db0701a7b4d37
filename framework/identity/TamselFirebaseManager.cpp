/*
 * Each callback operation starts a coroutine in the manager's scope, which calls the SDK, resumes
 * on the main thread, stores the user or token and reports. Exceptions caught on the way become a
 * failure outcome, so the callback is still reached. A successful dependency check has to come
 * first, because it fills `_auth`, without which sign-ins and token fetches throw; a token fetch
 * also needs a current user. Push events take their own path: InitMessage subscribes handlers that
 * hop to the main thread and test a shared alive flag before they touch the manager.
 */
#include "framework/identity/TamselFirebaseManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/identity/FirebaseManager.h"
#include "framework/identity/HeadlessIdentitySdk.h"
#include "framework/notification/NotificationManager.h"
#include "framework/sdk/MainThread.h"
#include "framework/signin/PlatformSignManager.h"

namespace TamselFramework::Network {
namespace {

// The sign-in steps run inside try blocks: a missing platform manager becomes their failure.
PlatformSignManager& SignManager() {
    // Looked up at each use instead of being kept: SignInGoogleRoutine calls this again after
    // every delay, so a manager that is gone by then causes a throw, not the use of a stale
    // reference.
    PlatformSignManager* manager = PlatformSignManager::Instance();
    if (manager == nullptr)
        throw std::logic_error("The platform sign-in manager is not available");
    return *manager;
}

/// The platform token is polled this often, this many times (about 10 s of engine time).
constexpr int TOKEN_ATTEMPTS = 20;
constexpr int TOKEN_RETRY_MS = 500;

// Process-wide choices for managers yet to be made; the mutex guards both pointers. Each manager
// copies them in its constructor, so a later change does not reach it.
struct Services {
    std::mutex mutex;
    std::shared_ptr<IIdentitySdk> sdk;
    std::shared_ptr<IAppleSignInPlugin> applePlugin;
};

Services& TheServices() {
    // A local static is built on first use, and safely across threads, so it works whatever order
    // other statics start in.
    static Services services;
    return services;
}

// The dependency check reads this but does not clear it: while it stays true, each later check
// signs out the held user as well.
std::atomic<bool> g_needSignOut{false};

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Call only from inside a catch block; elsewhere there is no current exception to describe.
void LogCaught() {
    Engine::Log::Error(Sdk::ExceptionText(std::current_exception()));
}

/// Runs a caller's callback; one that throws is logged, and the routine goes on.
template <typename Callback, typename Value>
void Report(const Callback& callback, Value value) {
    if (!callback)
        return;
    // Nothing may escape from here, because a routine can have work left after its report: the
    // dependency check still has to run InitMessage.
    try {
        callback(value);
    } catch (const std::exception& e) {
        Engine::Log::Exception(std::string("[ FirebaseManager ] A callback failed: ") + e.what());
    } catch (...) {
        Engine::Log::Exception("[ FirebaseManager ] A callback failed with an unknown fault");
    }
}

}  // namespace

TamselFirebaseManager::TamselFirebaseManager() : _alive(std::make_shared<std::atomic<bool>>(true)) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    // A default made here stays in the shared slot, so later managers use the same headless SDK
    // until SetSdk replaces it.
    if (!s.sdk)
        s.sdk = std::make_shared<HeadlessIdentitySdk>();
    if (!s.applePlugin)
        s.applePlugin = std::make_shared<HeadlessAppleSignInPlugin>();
    _sdk = s.sdk;
    _applePlugin = s.applePlugin;
}

TamselFirebaseManager::~TamselFirebaseManager() {
    // Cleared before unsubscribing, because a push may already be queued for the main thread. The
    // queued work owns a share of the flag, so it can read false and stop even after the manager
    // is gone.
    _alive->store(false);
    Unsubscribe();
}

void TamselFirebaseManager::SetSdk(std::shared_ptr<IIdentitySdk> sdk) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    s.sdk = std::move(sdk);
}

void TamselFirebaseManager::SetApplePlugin(std::shared_ptr<IAppleSignInPlugin> plugin) {
    auto& s = TheServices();
    std::lock_guard lock(s.mutex);
    s.applePlugin = std::move(plugin);
}

bool TamselFirebaseManager::NeedSignOut() {
    return g_needSignOut.load();
}

void TamselFirebaseManager::SetNeedSignOut(bool value) {
    g_needSignOut.store(value);
}

std::shared_ptr<IAuth> TamselFirebaseManager::RequireAuth() const {
    if (!_auth)
        throw std::logic_error("The identity SDK is not ready: no dependency check has found it");
    return _auth;
}

// -- operations that wait on the SDK ----------------------------------------------------------

void TamselFirebaseManager::CheckAndFixDependencies(std::function<void(bool)> callback) {
    // The callback is moved into a by-value parameter, which lives in the coroutine's frame; a
    // reference could dangle once the routine suspends.
    _routines.Run(CheckAndFixDependenciesRoutine(std::move(callback)));
}

void TamselFirebaseManager::SignInGuest(std::function<void(FirebaseTaskState)> callback) {
    _routines.Run(SignInGuestRoutine(std::move(callback)));
}

void TamselFirebaseManager::SignInGoogle(std::function<void(FirebaseTaskState)> callback) {
    _routines.Run(SignInGoogleRoutine(std::move(callback)));
}

void TamselFirebaseManager::SignInApple(std::function<void(bool)> callback) {
    _routines.Run(SignInAppleRoutine(std::move(callback)));
}

void TamselFirebaseManager::SetToken(std::function<void(FirebaseTaskState)> callback) {
    _routines.Run(SetTokenRoutine(std::move(callback)));
}

Engine::Task<void> TamselFirebaseManager::CheckAndFixDependenciesRoutine(
    std::function<void(bool)> callback) {
    bool available = false;
    try {
        auto check = _sdk->CheckAndFixDependenciesAsync();
        auto status = co_await Sdk::OnMainThread(check, Sdk::SDK_TIMEOUT);
        available = status.Get() == DependencyStatus::Available;
        if (available)
            _auth = _sdk->DefaultAuth();
        // Tests `_auth` and not `available`, so an auth object kept from an earlier successful
        // check is signed out even if this check finds the SDK unavailable.
        if (NeedSignOut() && _auth && _auth->CurrentUser())
            _auth->SignOut();
    } catch (...) {
        // A failed check is an unavailable SDK: the caller hears so instead of waiting forever.
        LogCaught();
        // May already be true here, when DefaultAuth or SignOut is what threw.
        available = false;
    }
    Report(callback, available);
    // Runs after a failed check too, as messaging does not depend on `_auth`.
    InitMessage();
}

Engine::Task<void> TamselFirebaseManager::SignInGuestRoutine(
    std::function<void(FirebaseTaskState)> callback) {
    FirebaseTaskState state = FirebaseTaskState::Success;
    try {
        auto auth = RequireAuth();
        // The former user leaves first, so a failed guest sign-in does not leave that user signed
        // in with the SDK.
        if (auth->CurrentUser())
            auth->SignOut();
        auto signIn = auth->SignInAnonymouslyAsync();
        auto result = co_await Sdk::OnMainThread(signIn, Sdk::SDK_TIMEOUT);
        // Assigned before the test, so a completion without a user also clears the earlier one. If
        // Get throws, `_user` keeps its value.
        _user = result.Get().User;
        if (!_user)
            state = FirebaseTaskState::Canceled;
    } catch (...) {
        LogCaught();
        state = FirebaseTaskState::Exception;
    }
    Report(callback, state);
}

Engine::Task<void> TamselFirebaseManager::SignInGoogleRoutine(
    std::function<void(FirebaseTaskState)> callback) {
    FirebaseTaskState state = FirebaseTaskState::Success;
    try {
        auto auth = RequireAuth();
        if (auth->CurrentUser())
            auth->SignOut();
        // The platform may report its sign-in before its ID token is issued.
        if (IsBlank(SignManager().Token())) {
            // Polls at about 0, 500, up to 9500 ms, with a delay after each miss, so a token that
            // is ready at once costs no wait. Running out of attempts does not end the routine:
            // the token is read once more below, and the SDK's answer to it decides the state.
            for (int attempt = 0; attempt < TOKEN_ATTEMPTS; ++attempt) {
                SignManager().TryGetToken();
                if (!IsBlank(SignManager().Token()))
                    break;
                co_await Engine::Delay(TOKEN_RETRY_MS);
            }
        }
        Credential credential = _sdk->GoogleCredential(SignManager().Token(), std::nullopt);
        auto signIn = auth->SignInWithCredentialAsync(credential);
        auto user = co_await Sdk::OnMainThread(signIn, Sdk::SDK_TIMEOUT);
        // Null means the back end refused the credential. The platform sign-in is then ended as
        // well, so the two do not disagree. A timeout or other exception skips this and leaves the
        // platform signed in.
        if (!user.Get()) {
            SignManager().SignOut();
            state = FirebaseTaskState::Canceled;
        } else {
            _user = auth->CurrentUser();
        }
    } catch (...) {
        LogCaught();
        state = FirebaseTaskState::Exception;
    }
    Report(callback, state);
}

Engine::Task<void> TamselFirebaseManager::SignInAppleRoutine(std::function<void(bool)> callback) {
    bool result = false;
    try {
        // The auth object and the user recorded at the end belong to the shared instance, so it is
        // that instance whose dependency check must have succeeded.
        auto auth = FirebaseManager::Instance().RequireAuth();
        auto credential = SignManager().TryGetAppleFirebaseCredential();
        if (!credential)
            throw std::invalid_argument(
                "The Apple sign-in has no back-end credential to sign in with");
        auto signIn = auth->SignInWithCredentialAsync(*credential);
        auto signedIn = co_await Sdk::OnMainThread(signIn, Sdk::SDK_TIMEOUT);
        // The value is not used; Get is called so that a failed or timed-out sign-in throws here,
        // before any profile work.
        signedIn.Get();
        auto idCredential = SignManager().TryGetAppleIdCredential();
        // Apple supplies the full name only when the player first authorizes the app. Later
        // sign-ins normally skip this block and leave the display name alone.
        if (idCredential && idCredential->FullName) {
            auto user = auth->CurrentUser();
            if (!user)
                throw std::logic_error("The Apple sign-in left no user to name");
            UserProfile profile;
            profile.DisplayName = _applePlugin->FormatName(
                *idCredential->FullName, PersonNameFormatterStyle::Default, false);
            auto update = user->UpdateUserProfileAsync(profile);
            auto updated = co_await Sdk::OnMainThread(update, Sdk::SDK_TIMEOUT);
            // A failed update throws here, so the callback gets false and SetUser is not reached,
            // although the SDK has already completed the sign-in.
            updated.Get();
        }
        FirebaseManager::Instance().SetUser(auth->CurrentUser());
        result = true;
    } catch (...) {
        LogCaught();
        result = false;
    }
    Report(callback, result);
}

Engine::Task<void> TamselFirebaseManager::SetTokenRoutine(
    std::function<void(FirebaseTaskState)> callback) {
    FirebaseTaskState state = FirebaseTaskState::Success;
    try {
        // Asks the auth object and not `_user`, so a user the SDK kept from an earlier run can get
        // a token without signing in again.
        auto user = RequireAuth()->CurrentUser();
        if (!user)
            throw std::logic_error("No user is signed in to the identity back end");
        auto token = user->TokenAsync(true);
        auto fetched = co_await Sdk::OnMainThread(token, Sdk::SDK_TIMEOUT);
        // Written here, on the main thread, where the login reads it after the callback.
        _authToken = fetched.Get();
        // A blank token has already been stored by now, while an exception leaves the former token
        // in place. The reported state, not AuthToken(), tells whether the fetch worked.
        if (IsBlank(_authToken))
            state = FirebaseTaskState::Canceled;
    } catch (...) {
        LogCaught();
        state = FirebaseTaskState::Exception;
    }
    Report(callback, state);
}

// Has no try block, so a missing user or a failed fetch reaches whoever awaits the task. A blank
// token is no fault here and is stored as it is. The task is not run in `_routines`, so the
// awaiting code must keep the manager alive.
Engine::Task<void> TamselFirebaseManager::SetTokenAsync() {
    auto user = RequireAuth()->CurrentUser();
    if (!user)
        throw std::logic_error("No user is signed in to the identity back end");
    auto token = user->TokenAsync(true);
    auto fetched = co_await Sdk::OnMainThread(token, Sdk::SDK_TIMEOUT);
    _authToken = fetched.Get();
}

void TamselFirebaseManager::SignOut() {
    if (!_auth) {
        Engine::Log::Warning("[ FirebaseManager ] SignOut before the SDK was found: nothing to do");
        return;
    }
    // Ends the SDK's session only; `_user` and `_authToken` keep their values until a later
    // operation replaces them.
    _auth->SignOut();
}

// -- push messages ------------------------------------------------------------------------------

void TamselFirebaseManager::InitMessage() {
    Engine::Log::Info("FirebaseManager.InitMessage()");
    IMessaging& messaging = _sdk->Messaging();
    messaging.SetTokenRegistrationOnInitEnabled(true);
    // Once per manager, however often the dependency check runs: a push is handled once.
    // The SDK raises its events on its own thread; the work is done on the main one.
    if (!_tokenSubscription) {
        _tokenSubscription =
            messaging.AddTokenReceived([this, alive = _alive](const std::string& token) {
                // The token is copied because the reference is only good during the SDK's call.
                // The flag is tested when the queued work runs, not when it is queued, as the
                // manager may be destroyed in between.
                Sdk::RunOnMainThread([this, alive, token] {
                    if (alive->load())
                        OnFcmTokenReceived(token);
                });
            });
    }
    if (!_messageSubscription) {
        _messageSubscription =
            messaging.AddMessageReceived([this, alive = _alive](const PushMessage& message) {
                Sdk::RunOnMainThread([this, alive, message] {
                    if (alive->load())
                        OnFcmMessageReceived(message);
                });
            });
    }
}

void TamselFirebaseManager::Unsubscribe() {
    // The constructor has made sure `_sdk` is not null, so this works even if InitMessage was
    // never called; then both ids are empty and nothing is removed.
    IMessaging& messaging = _sdk->Messaging();
    if (_tokenSubscription)
        messaging.RemoveTokenReceived(*_tokenSubscription);
    if (_messageSubscription)
        messaging.RemoveMessageReceived(*_messageSubscription);
    // With the ids cleared, InitMessage would subscribe afresh instead of taking the old handlers
    // for live ones.
    _tokenSubscription.reset();
    _messageSubscription.reset();
}

void TamselFirebaseManager::OnFcmTokenReceived(const std::string& token) {
    // The token is never written to the log.
    _fcmToken = token;
    if (_fcmToken.empty())
        return;
    // While the hook runs, FCMToken() already gives the new token and the preferences still hold
    // the old one. An empty token gets neither hook nor storing, so the stored token survives and
    // FCMToken() falls back to it.
    TryUpdateFcmToken();
    Engine::PlayerPrefs::SetString(FIRBASE_TOKEN, _fcmToken);
}

void TamselFirebaseManager::OnFcmMessageReceived(const PushMessage& message) {
    std::string title;
    std::string body;
    std::string kind;
    // The notification part wins: when a message has both parts, its data map is neither read nor
    // logged. With neither part, title, body and kind all stay empty and the notification is still
    // sent.
    if (message.Notification) {
        title = message.Notification->Title;
        body = message.Notification->Body;
        kind = "notification";
    } else if (!message.Data.empty()) {
        // Data values may carry anything the sender put there: only the keys are logged.
        std::string keys;
        // The separator goes before every key but the first; the map is sorted, so "title" and
        // "body" are logged as "body, title".
        for (const auto& [key, value] : message.Data)
            keys += (keys.empty() ? "" : ", ") + key;
        Engine::Log::Info("FirebaseManager.OnMessageReceived() data keys: " + keys);
        // A missing key leaves its text empty; find is used because the message is const and
        // operator[] would need to insert.
        if (auto it = message.Data.find("title"); it != message.Data.end())
            title = it->second;
        if (auto it = message.Data.find("body"); it != message.Data.end())
            body = it->second;
        kind = "data";
    }
    Engine::Log::Info("FirebaseManager.OnMessageReceived() => type: " + kind + ", title: " + title +
                      ", body: " + body);
    ::NotificationManager::Instance().SendNotificationFromFCM(title, body);
}

std::string TamselFirebaseManager::FCMToken() {
    // The stored token is read only while none is held in memory, then kept, so later calls skip
    // the preferences unless the stored one was empty too.
    if (_fcmToken.empty())
        _fcmToken = Engine::PlayerPrefs::GetString(FIRBASE_TOKEN, "");
    return _fcmToken;
}

}  // namespace TamselFramework::Network
