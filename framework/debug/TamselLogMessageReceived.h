// Captures error-class entries of the engine log (asserts, errors, exceptions) and hands each
// distinct one, once, to the app's callback. An error is identified by a fingerprint of its
// message and stack trace, so the same message from another call path is a new error; a repeat
// only writes "중복된 에러 : <message>" as an information entry.
//
// Runs on whichever thread logs. The fingerprint set is guarded, and the callback is called
// outside the guard, on the logging thread: a callback that touches game state must hand its work
// to the main thread itself.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace TamselFramework::Debug {

/// The kind of a log entry as the capture sees it.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class TamselLogMessageReceived {
public:
    using CallBack =
        std::function<void(const std::string& logString, const std::string& stackTrace)>;

    /// Stores the receiver (replacing an earlier one) and subscribes to the engine log, once per
    /// process however often it is called.
    static void Init(CallBack callBack);

    /// Handles one log entry; only Assert, Error and Exception are looked at.
    static void HandleErrorLog(std::string_view logString, std::string_view stackTrace,
                               LogType type);

    /// Records the fingerprint; true when it was already recorded.
    static bool IsDuplicateLog(std::string_view logString, std::string_view stackTrace);

    /// Base64 of SHA-256 over the message bytes followed by the stack-trace bytes (44 characters).
    static std::string GenerateHash(std::string_view logString, std::string_view stackTrace);

    /// The capture's view of an engine log level.
    static LogType ToLogType(Engine::LogLevel level);
};

}  // namespace TamselFramework::Debug
