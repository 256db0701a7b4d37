#include "framework/network/TamselIntegrationManager.h"

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "framework/buildsetting/BuildSetting.h"
#include "framework/common/AwaitForSignal.h"
#include "framework/common/TamselFrameworkConfig.h"
#include "framework/country/CountryCodeGetter.h"
#include "framework/identity/FirebaseManager.h"
#include "integration/connector/IntegrationServerConnector.h"
#include "integration/hub/RealTimeNetworkBase.h"

namespace TamselFramework::Network {
namespace {

using Common::AwaitForSignal;

std::atomic<std::chrono::milliseconds::rep> stepTimeout{
    TamselIntegrationManager::STEP_TIMEOUT.count()};

// What a step's callback leaves for the step: the waiter and the outcome, shared, so that a
// callback coming after the step gave up writes into something alive.
struct StepState {
    AwaitForSignal waiter;
    std::atomic<bool> result{false};
};

void LogTimeout(const char* step) {
    Engine::Log::Error(std::string("[ TamselIntegrationManager ] ") + step +
                       " did not answer within " +
                       std::to_string(TamselIntegrationManager::StepTimeout().count()) + " ms");
}

// The length of the well-formed sequence at `at`, or 0 with `bad` the length of the maximal
// ill-formed subpart to replace.
std::size_t WellFormedLength(std::string_view text, std::size_t at, std::size_t& bad) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    bad = 1;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            bad = i;
            return 0;
        }
        const unsigned char next = byte(at + i);
        const bool fits = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!fits) {
            bad = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

void TamselIntegrationManager::SetStepTimeout(std::chrono::milliseconds timeout) {
    stepTimeout.store(timeout.count());
}

std::chrono::milliseconds TamselIntegrationManager::StepTimeout() {
    return std::chrono::milliseconds(stepTimeout.load());
}

std::string TamselIntegrationManager::ToUTF8(std::string_view originalString) {
    std::string out;
    out.reserve(originalString.size());
    std::size_t at = 0;
    while (at < originalString.size()) {
        std::size_t bad = 0;
        const std::size_t good = WellFormedLength(originalString, at, bad);
        if (good > 0) {
            out.append(originalString.substr(at, good));
            at += good;
        } else {
            out.append("\xEF\xBF\xBD");
            at += bad;
        }
    }
    return out;
}

Engine::Task<bool> TamselIntegrationManager::Connect() {
    if (!co_await FirebaseCheck()) {
        OnFirebaseCheckFailed();
        co_return false;
    }
    if (!co_await PlatformSignIn(ESignType::ANDROID_GOOGLE)) {
        OnPlatformSignInFailed();
        co_return false;
    }
    if (!co_await FirebaseSignIn(ESignType::ANDROID_GOOGLE)) {
        OnFirebaseSignInFailed();
        co_return false;
    }
    if (!co_await FirebaseGetToken()) {
        OnFirebaseGetTokenFailed();
        co_return false;
    }
    std::optional<::Integration::MultiChannelLookUpLoginResponse> answer =
        co_await MultiChannelLookupLogin();
    if (!answer || answer->resultcode() != ::Integration::Values::ResultCodes::Success) {
        OnGameServerSignInFailed();
        co_return false;
    }
    co_return true;
}

Engine::Task<bool> TamselIntegrationManager::FirebaseCheck() {
    auto state = std::make_shared<StepState>();
    FirebaseManager::Instance().CheckAndFixDependencies([state](bool available) {
        state->result = available;
        state->waiter.Signal();
    });
    if (!co_await state->waiter.WaitTask(StepTimeout())) {
        LogTimeout("the app-backend availability check");
        co_return false;
    }
    co_return state->result.load();
}

Engine::Task<bool> TamselIntegrationManager::PlatformSignIn(ESignType signType) {
    PlatformSignManager* platform = PlatformSignManager::Instance();
    if (platform == nullptr) {
        Engine::Log::Error(
            "[ TamselIntegrationManager ] no platform sign-in without an engine loop");
        co_return false;
    }
    auto state = std::make_shared<StepState>();
    platform->SignIn(
        signType,
        [state] {
            state->result = true;
            state->waiter.Signal();
        },
        [state] { state->waiter.Signal(); });
    if (!co_await state->waiter.WaitTask(StepTimeout())) {
        LogTimeout("the platform sign-in");
        co_return false;
    }
    co_return state->result.load();
}

Engine::Task<bool> TamselIntegrationManager::FirebaseSignIn(ESignType signType) {
    auto state = std::make_shared<StepState>();
    if (signType == ESignType::IOS_APPLE) {
        FirebaseManager::Instance().SignInApple([state](bool success) {
            state->result = success;
            state->waiter.Signal();
        });
    } else {
        FirebaseManager::Instance().SignInGoogle([state](FirebaseTaskState outcome) {
            state->result = outcome == FirebaseTaskState::Success;
            state->waiter.Signal();
        });
    }
    if (!co_await state->waiter.WaitTask(StepTimeout())) {
        LogTimeout("the app-back-end sign-in");
        co_return false;
    }
    co_return state->result.load();
}

Engine::Task<bool> TamselIntegrationManager::FirebaseGetToken() {
    auto state = std::make_shared<StepState>();
    FirebaseManager::Instance().SetToken([state](FirebaseTaskState outcome) {
        state->result = outcome == FirebaseTaskState::Success;
        state->waiter.Signal();
    });
    if (!co_await state->waiter.WaitTask(StepTimeout())) {
        LogTimeout("the app-back-end ID token");
        co_return false;
    }
    co_return state->result.load();
}

Engine::Task<std::optional<::Integration::MultiChannelLookUpLoginResponse>>
TamselIntegrationManager::MultiChannelLookupLogin() {
    using Tamsel::Network::Integration::IntegrationServerConnector;
    using Build = BuildSetting::BuildSetting;
    const std::string token = FirebaseManager::Instance().AuthToken();
    const std::string projectCode = Common::TamselFrameworkConfig::ProjectCode();
    const std::string countryCode = co_await CountryCodeGetter::Get();
    const std::string osTypeCode =
        Tamsel::Network::RealTime::Integration::RealTimeNetworkBase::OsType();
    const std::string appVersion = Engine::Platform::System().AppVersion();
    std::string failure;
    try {
        Tamsel::Network::Integration::AddressInfo address =
            Build::Deploy() == Build::EDeploy::SERVICE ? Build::ServiceAddressInfo()
                                                       : Build::DevAddressInfo();
        address.Host = ToUTF8(address.Host);
        auto answer = co_await IntegrationServerConnector::MultiChannelLookUpLogin(
            ToUTF8(projectCode), ToUTF8(countryCode), ToUTF8(osTypeCode), ToUTF8(appVersion),
            ToUTF8(token), std::move(address));
        if (answer)
            co_return std::move(answer).Value();
        failure = answer.Error();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error("API Call Failed: " + failure);
    co_return std::nullopt;
}

}  // namespace TamselFramework::Network
