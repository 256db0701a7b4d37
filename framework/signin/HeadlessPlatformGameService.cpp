/*
 * Plays the platform service from scripted answers while recording what the game asks of it.
 * Authenticate logs the call, takes the next answer from the scripted call and passes its outcome
 * to the game's callback. Token reads draw on a separate script. The recorded calls, configuration
 * and tokens share one mutex, because callbacks can arrive on the worker thread while a test reads
 * them.
 */
#include "framework/signin/HeadlessPlatformGameService.h"

#include <stdexcept>

namespace TamselFramework::Network {

HeadlessPlatformGameService::HeadlessPlatformGameService()
    : _authentication(Sdk::Answer<bool>::Value(true)) {}

void HeadlessPlatformGameService::Record(std::string call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

void HeadlessPlatformGameService::Initialize(
    const PlatformGameServiceConfiguration& configuration) {
    std::lock_guard lock(_mutex);
    // Appended directly because Record would lock the non-recursive mutex a second time.
    _calls.push_back("Initialize");
    _configuration = configuration;
    _initialized = true;
}

void HeadlessPlatformGameService::SetDebugLogEnabled(bool enabled) {
    Record(std::string("SetDebugLogEnabled:") + (enabled ? "true" : "false"));
}

void HeadlessPlatformGameService::Activate() {
    Record("Activate");
}

void HeadlessPlatformGameService::Authenticate(std::function<void(bool success)> onDone) {
    // Record has released the mutex before the answer arrives, so a callback run at once may read
    // the token. The call stays recorded even when the scripted answer throws here.
    Record("Authenticate");
    auto future = _authentication.Call(_worker);
    future.OnCompleted([onDone = std::move(onDone)](Sdk::SdkOutcome<bool> outcome) {
        // A faulted authentication reaches the game as a failure, as the service reports it.
        if (onDone)
            onDone(!outcome.Error && outcome.Value.value_or(false));
    });
}

std::string HeadlessPlatformGameService::LocalUserIdToken() const {
    std::lock_guard lock(_mutex);
    if (!_initialized)
        throw std::logic_error("the platform game service is not initialised");
    // Reads refused before Initialize are not counted.
    ++_tokenReads;
    // With "" and "late" scripted, the first read yields nothing, the second "late", and later
    // ones _token.
    if (!_scriptedReads.empty()) {
        std::string token = std::move(_scriptedReads.front());
        _scriptedReads.pop_front();
        return token;
    }
    return _token;
}

void HeadlessPlatformGameService::SignOut() {
    Record("SignOut");
}

void HeadlessPlatformGameService::SetLocalUserIdToken(std::string token) {
    std::lock_guard lock(_mutex);
    _token = std::move(token);
}

void HeadlessPlatformGameService::ScriptTokenReads(std::vector<std::string> tokens) {
    std::lock_guard lock(_mutex);
    // Replaces scripted tokens not yet read instead of adding to them.
    _scriptedReads.assign(tokens.begin(), tokens.end());
}

int HeadlessPlatformGameService::TokenReads() const {
    std::lock_guard lock(_mutex);
    return _tokenReads;
}

std::vector<std::string> HeadlessPlatformGameService::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::optional<PlatformGameServiceConfiguration> HeadlessPlatformGameService::Configuration() const {
    std::lock_guard lock(_mutex);
    return _configuration;
}

void HeadlessAccountSignInPlugin::Configure(const AccountSignInConfiguration& configuration) {
    std::lock_guard lock(_mutex);
    _configurations.push_back(configuration);
}

std::vector<AccountSignInConfiguration> HeadlessAccountSignInPlugin::Configurations() const {
    std::lock_guard lock(_mutex);
    return _configurations;
}

}  // namespace TamselFramework::Network
