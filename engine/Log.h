// The engine log: every message of the game, the framework and the engine ends here.
// Messages go to stderr unless a sink is installed; tests capture them with Log::Capture.
// Thread-safe: any thread may log. Listeners are called on the logging thread, in the order they
// were added, outside the log's lock: a slow listener delays only the thread that logged, and a
// listener may itself log or wait for another thread that logs. Listeners of several threads
// may therefore run at the same time; each guards its own state.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3, Exception = 4, None = 5 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Verbose(std::string_view message) { Write(LogLevel::Verbose, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    /// Messages below this level are dropped before any sink sees them. Default: Info.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    /// Adds a listener called for every message that passes the level; returns its id.
    /// Listeners run on the thread that logs.
    static int AddListener(Sink sink);
    /// Once this returns the listener is never called again and no call of it runs on another
    /// thread: it waits for those to end (a listener may remove itself while it runs).
    static void RemoveListener(int id);

    /// Whether messages are also printed to stderr (default true).
    static void SetEchoToStderr(bool echo);

    static const char* LevelName(LogLevel level);

    /// Records every message while alive, and silences stderr for its lifetime.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogEntry> Entries() const;
        /// True when some message at `level` or above contains `text`.
        bool Contains(std::string_view text, LogLevel level = LogLevel::Verbose) const;
        int Count(std::string_view text) const;
        void Clear();

    private:
        int _id;
        bool _previousEcho;
        struct State;
        State* _state;
    };
};

}  // namespace Engine
