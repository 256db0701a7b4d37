#include "framework/debug/TamselLogMessageReceived.h"

#include <exception>
#include <mutex>
#include <unordered_set>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace TamselFramework::Debug {
namespace {

struct CaptureState {
    std::mutex mutex;
    TamselLogMessageReceived::CallBack callBack;
    std::unordered_set<std::string> loggedErrorHashes;
    bool subscribed = false;
};

CaptureState& State() {
    static CaptureState state;
    return state;
}

}  // namespace

LogType TamselLogMessageReceived::ToLogType(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Warning:
            return LogType::Warning;
        case Engine::LogLevel::Error:
            return LogType::Error;
        case Engine::LogLevel::Exception:
            return LogType::Exception;
        default:
            return LogType::Log;
    }
}

void TamselLogMessageReceived::Init(CallBack callBack) {
    auto& state = State();
    bool subscribe = false;
    {
        std::lock_guard lock(state.mutex);
        state.callBack = std::move(callBack);
        subscribe = !state.subscribed;
        state.subscribed = true;
    }
    if (subscribe) {
        // The engine log carries no stack trace; its entries are fingerprinted by message alone.
        Engine::Log::AddListener([](const Engine::LogEntry& entry) {
            HandleErrorLog(entry.message, std::string_view(), ToLogType(entry.level));
        });
    }
}

void TamselLogMessageReceived::HandleErrorLog(std::string_view logString,
                                              std::string_view stackTrace, LogType type) {
    if (type != LogType::Assert && type != LogType::Error && type != LogType::Exception)
        return;
    if (IsDuplicateLog(logString, stackTrace)) {
        Engine::Log::Info("중복된 에러 : " + std::string(logString));
        return;
    }
    CallBack callBack;
    {
        std::lock_guard lock(State().mutex);
        callBack = State().callBack;
    }
    if (!callBack)
        return;
    try {
        callBack(std::string(logString), std::string(stackTrace));
    } catch (const std::exception& e) {
        // Not an error entry, so a failing receiver cannot feed itself.
        Engine::Log::Warning(
            std::string("[ TamselLogMessageReceived ] the error receiver failed: ") + e.what());
    } catch (...) {
        Engine::Log::Warning("[ TamselLogMessageReceived ] the error receiver failed.");
    }
}

bool TamselLogMessageReceived::IsDuplicateLog(std::string_view logString,
                                              std::string_view stackTrace) {
    std::string hash = GenerateHash(logString, stackTrace);
    std::lock_guard lock(State().mutex);
    return !State().loggedErrorHashes.insert(std::move(hash)).second;
}

std::string TamselLogMessageReceived::GenerateHash(std::string_view logString,
                                                   std::string_view stackTrace) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    EVP_DigestUpdate(context, logString.data(), logString.size());
    EVP_DigestUpdate(context, stackTrace.data(), stackTrace.size());
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

}  // namespace TamselFramework::Debug
