/*
 * Plays the identity SDK in memory. Each asynchronous method records its call, then takes its
 * outcome from a scripted call that is handed the shared worker. Sign-ins and profile updates
 * chain a second promise onto that outcome, so the new user or name is in place before the
 * caller's future completes. Users, the auth object and the messaging object all refer back to the
 * SDK and write to its one call record. Push events run the other way: a raise copies the
 * registered handlers and calls them on the raising thread, or on the worker for the OnSdkThread
 * variants.
 */
#include "framework/identity/HeadlessIdentitySdk.h"

#include <atomic>

namespace TamselFramework::Network {

// Holds a plain reference to the SDK, so a user kept by a shared pointer may be used only while
// the SDK exists.
class HeadlessIdentitySdk::User final : public IUser {
public:
    User(HeadlessIdentitySdk& sdk, std::string userId) : _sdk(sdk), _userId(std::move(userId)) {}

    std::string UserId() const override { return _userId; }
    std::string DisplayName() const override {
        std::lock_guard lock(_mutex);
        return _displayName;
    }
    Sdk::SdkFuture<std::string> TokenAsync(bool forceRefresh) override {
        // The flag changes only the record, for example "Token:true"; the answer comes from the
        // script either way.
        _sdk.Record(std::string("Token:") + (forceRefresh ? "true" : "false"));
        return _sdk._idTokens.Call(_sdk._worker);
    }
    Sdk::SdkFuture<Sdk::SdkVoid> UpdateUserProfileAsync(const UserProfile& profile) override {
        _sdk.Record("UpdateUserProfile:" + profile.DisplayName);
        auto done = _sdk._profileUpdates.Call(_sdk._worker);
        // The caller gets the future of this second promise rather than `done`, so the name is
        // stored before the caller learns of the completion.
        Sdk::SdkPromise<Sdk::SdkVoid> updated;
        // The name is copied into the handler because `profile` is a reference that may be gone
        // when the outcome arrives.
        done.OnCompleted([this, updated, name = profile.DisplayName](
                             Sdk::SdkOutcome<Sdk::SdkVoid> outcome) mutable {
            if (outcome.Error) {
                updated.SetException(outcome.Error);
                return;
            }
            {
                // The lock ends before SetValue, so whatever the completion sets off may call
                // DisplayName, which takes the same non-recursive mutex.
                std::lock_guard lock(_mutex);
                _displayName = name;
            }
            updated.SetValue({});
        });
        return updated.GetFuture();
    }

private:
    HeadlessIdentitySdk& _sdk;
    std::string _userId;
    // Guards only the display name; the user id is not changed after construction and is read
    // without it.
    mutable std::mutex _mutex;
    std::string _displayName;
};

class HeadlessIdentitySdk::Auth final : public IAuth {
public:
    explicit Auth(HeadlessIdentitySdk& sdk) : _sdk(sdk) {}

    std::shared_ptr<IUser> CurrentUser() const override {
        // The pointer is copied under the lock, so a caller's user stays valid even if another
        // thread signs out straight after.
        std::lock_guard lock(_mutex);
        return _currentUser;
    }
    void SignOut() override {
        _sdk.Record("SignOut");
        std::lock_guard lock(_mutex);
        _currentUser.reset();
    }
    Sdk::SdkFuture<SignInResult> SignInAnonymouslyAsync() override {
        _sdk.Record("SignInAnonymously");
        Sdk::SdkPromise<SignInResult> result;
        // Wraps the plain user in a SignInResult. A refused sign-in is no error here: it arrives
        // as a result whose User is null.
        SignIn().OnCompleted([result](Sdk::SdkOutcome<std::shared_ptr<IUser>> outcome) mutable {
            if (outcome.Error) {
                result.SetException(outcome.Error);
            } else {
                result.SetValue(SignInResult{*outcome.Value});
            }
        });
        return result.GetFuture();
    }
    Sdk::SdkFuture<std::shared_ptr<IUser>> SignInWithCredentialAsync(
        const Credential& credential) override {
        _sdk.Record("SignInWithCredential:" + credential.Provider);
        {
            // Takes the SDK's mutex, not this object's, because Credentials() reads the list under
            // that one. The credential is kept whether or not the sign-in then succeeds.
            std::lock_guard lock(_sdk._mutex);
            _sdk._credentials.push_back(credential);
        }
        return SignIn();
    }

    void SetCurrentUser(std::shared_ptr<IUser> user) {
        std::lock_guard lock(_mutex);
        _currentUser = std::move(user);
    }

private:
    /// The scripted outcome turned into a user, signed in where the SDK completes.
    Sdk::SdkFuture<std::shared_ptr<IUser>> SignIn() {
        auto accepted = _sdk._signIns.Call(_sdk._worker);
        Sdk::SdkPromise<std::shared_ptr<IUser>> signedIn;
        accepted.OnCompleted([this, signedIn](Sdk::SdkOutcome<bool> outcome) mutable {
            if (outcome.Error) {
                signedIn.SetException(outcome.Error);
                return;
            }
            // A scripted false means the back end accepted no one: the future completes with null,
            // and the current user stays as it was.
            if (!*outcome.Value) {
                signedIn.SetValue(nullptr);
                return;
            }
            // Only accepted sign-ins use up a number: accept, refuse, accept gives
            // "headless-user-1" and then "headless-user-2".
            auto user = std::make_shared<User>(_sdk, "headless-user-" + std::to_string(++_nextId));
            // Set before the promise completes, because SignInGoogleRoutine reads CurrentUser()
            // once its sign-in has completed.
            SetCurrentUser(user);
            signedIn.SetValue(user);
        });
        return signedIn.GetFuture();
    }

    HeadlessIdentitySdk& _sdk;
    mutable std::mutex _mutex;
    std::shared_ptr<IUser> _currentUser;
    std::atomic<int> _nextId{0};
};

class HeadlessIdentitySdk::MessagingImpl final : public IMessaging {
public:
    explicit MessagingImpl(HeadlessIdentitySdk& sdk) : _sdk(sdk) {}

    void SetTokenRegistrationOnInitEnabled(bool enabled) override {
        _sdk.Record(std::string("TokenRegistrationOnInit:") + (enabled ? "true" : "false"));
    }
    int AddTokenReceived(TokenHandler handler) override {
        std::lock_guard lock(_mutex);
        // Both kinds of handler draw ids from one counter, starting at 1: a token handler and then
        // a message handler get 1 and 2. The id is returned under the same lock, before another
        // Add can advance the counter.
        _tokenHandlers.emplace(++_nextId, std::move(handler));
        return _nextId;
    }
    void RemoveTokenReceived(int id) override {
        std::lock_guard lock(_mutex);
        _tokenHandlers.erase(id);
    }
    int AddMessageReceived(MessageHandler handler) override {
        std::lock_guard lock(_mutex);
        _messageHandlers.emplace(++_nextId, std::move(handler));
        return _nextId;
    }
    void RemoveMessageReceived(int id) override {
        std::lock_guard lock(_mutex);
        _messageHandlers.erase(id);
    }

    void RaiseToken(const std::string& token) {
        std::map<int, TokenHandler> handlers;
        {
            // Handlers are copied under the lock and called outside it, so one may add or remove
            // handlers without a deadlock. One removed after the copy still gets this event. The
            // map's order makes them run in order of subscription.
            std::lock_guard lock(_mutex);
            handlers = _tokenHandlers;
        }
        for (auto& [id, handler] : handlers)
            handler(token);
    }
    void RaiseMessage(const PushMessage& message) {
        std::map<int, MessageHandler> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _messageHandlers;
        }
        for (auto& [id, handler] : handlers)
            handler(message);
    }
    int TokenHandlerCount() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_tokenHandlers.size());
    }
    int MessageHandlerCount() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_messageHandlers.size());
    }

private:
    HeadlessIdentitySdk& _sdk;
    mutable std::mutex _mutex;
    std::map<int, TokenHandler> _tokenHandlers;
    std::map<int, MessageHandler> _messageHandlers;
    int _nextId = 0;
};

// Members are built in the order of their declaration, so the worker does not exist yet when the
// auth and messaging objects are made. Their constructors may only store the reference to the SDK,
// not use it.
HeadlessIdentitySdk::HeadlessIdentitySdk()
    : _dependencies(Sdk::Answer<DependencyStatus>::Value(DependencyStatus::Available)),
      _signIns(Sdk::Answer<bool>::Value(true)),
      _idTokens(Sdk::Answer<std::string>::Value("headless-id-token")),
      _profileUpdates(Sdk::Answer<Sdk::SdkVoid>::Value({})),
      _auth(std::make_shared<Auth>(*this)),
      _messaging(std::make_unique<MessagingImpl>(*this)) {}

HeadlessIdentitySdk::~HeadlessIdentitySdk() {
    // The worker may still be completing a sign-in that touches the auth object.
    _worker.WaitIdle();
}

// Takes the SDK's mutex itself, so a caller must not already hold it.
void HeadlessIdentitySdk::Record(std::string call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

Sdk::SdkFuture<DependencyStatus> HeadlessIdentitySdk::CheckAndFixDependenciesAsync() {
    Record("CheckAndFixDependencies");
    return _dependencies.Call(_worker);
}

std::shared_ptr<IAuth> HeadlessIdentitySdk::DefaultAuth() {
    return _auth;
}

IMessaging& HeadlessIdentitySdk::Messaging() {
    return *_messaging;
}

Credential HeadlessIdentitySdk::GoogleCredential(const std::string& idToken,
                                                 const std::optional<std::string>& accessToken) {
    // Building a credential leaves no trace in the record; it shows up in Credentials() once a
    // sign-in uses it.
    return Credential{"google.com", idToken, accessToken, ""};
}

void HeadlessIdentitySdk::SetCurrentUser(const std::string& userId) {
    // The id is used as given and replaces any current user, without advancing the counter behind
    // the "headless-user-" names.
    _auth->SetCurrentUser(std::make_shared<User>(*this, userId));
}

void HeadlessIdentitySdk::RaiseTokenReceived(const std::string& token) {
    _messaging->RaiseToken(token);
}

void HeadlessIdentitySdk::RaiseMessageReceived(const PushMessage& message) {
    _messaging->RaiseMessage(message);
}

void HeadlessIdentitySdk::RaiseTokenReceivedOnSdkThread(const std::string& token) {
    // The token is captured by value, since the caller's string may be gone by the time the worker
    // runs this. WaitIdle() tells when the handlers have finished.
    _worker.Run([this, token] { _messaging->RaiseToken(token); });
}

void HeadlessIdentitySdk::RaiseMessageReceivedOnSdkThread(const PushMessage& message) {
    _worker.Run([this, message] { _messaging->RaiseMessage(message); });
}

int HeadlessIdentitySdk::TokenHandlerCount() const {
    return _messaging->TokenHandlerCount();
}

int HeadlessIdentitySdk::MessageHandlerCount() const {
    return _messaging->MessageHandlerCount();
}

std::vector<std::string> HeadlessIdentitySdk::Calls() const {
    // Returns a copy made under the lock, so calls recorded later do not alter what the reader
    // holds.
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<Credential> HeadlessIdentitySdk::Credentials() const {
    std::lock_guard lock(_mutex);
    return _credentials;
}

}  // namespace TamselFramework::Network
