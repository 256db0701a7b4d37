// The platform game service and the account plugin with no phone: what the platform sign-in
// runs on here. Authentication succeeds at once unless a test scripts otherwise (failure, an
// answer on the service's own thread, one a test gives later, none at all, or a throw). The ID
// token is scripted per read, so a token can arrive late. Every call is recorded.
#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/sdk/ScriptedCall.h"
#include "framework/sdk/SdkWorker.h"
#include "framework/signin/IPlatformGameService.h"

namespace TamselFramework::Network {

class HeadlessPlatformGameService final : public IPlatformGameService {
public:
    HeadlessPlatformGameService();

    void Initialize(const PlatformGameServiceConfiguration& configuration) override;
    void SetDebugLogEnabled(bool enabled) override;
    void Activate() override;
    void Authenticate(std::function<void(bool success)> onDone) override;
    std::string LocalUserIdToken() const override;
    void SignOut() override;

    /// The answers of later authentications (success or failure, and how they arrive).
    Sdk::ScriptedCall<bool>& Authentication() { return _authentication; }
    /// The token every read yields once the scripted reads are used up.
    void SetLocalUserIdToken(std::string token);
    /// The tokens the next reads yield, one per read.
    void ScriptTokenReads(std::vector<std::string> tokens);
    int TokenReads() const;

    /// "Initialize", "SetDebugLogEnabled:true", "Activate", "Authenticate", "SignOut", in order.
    std::vector<std::string> Calls() const;
    std::optional<PlatformGameServiceConfiguration> Configuration() const;
    /// Waits until the service's own thread has delivered everything handed to it.
    void WaitIdle() { _worker.WaitIdle(); }
    std::thread::id WorkerThread() const { return _worker.ThreadId(); }

private:
    void Record(std::string call);

    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::optional<PlatformGameServiceConfiguration> _configuration;
    bool _initialized = false;
    std::string _token = "headless-platform-id-token";
    mutable std::deque<std::string> _scriptedReads;
    mutable int _tokenReads = 0;
    Sdk::ScriptedCall<bool> _authentication;
    // Last: its thread stops before the state it touches goes away.
    Sdk::SdkWorker _worker;
};

class HeadlessAccountSignInPlugin final : public IAccountSignInPlugin {
public:
    void Configure(const AccountSignInConfiguration& configuration) override;
    std::vector<AccountSignInConfiguration> Configurations() const;

private:
    mutable std::mutex _mutex;
    std::vector<AccountSignInConfiguration> _configurations;
};

}  // namespace TamselFramework::Network
