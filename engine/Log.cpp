#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Sink> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "verbose";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum || level == LogLevel::None)
        return;
    LogEntry entry{level, std::string(message)};
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    }
    // A listener may remove itself while it runs; walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(s.listeners.size());
    for (auto& [id, _] : s.listeners)
        ids.push_back(id);
    for (int id : ids) {
        auto it = s.listeners.find(id);
        if (it != s.listeners.end())
            it->second(entry);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::MinimumLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.minimum;
}

int Log::AddListener(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

struct Log::Capture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    LogLevel previousMinimum;
};

Log::Capture::Capture() : _state(new State) {
    auto& s = Engine::State();
    std::lock_guard lock(s.mutex);
    _previousEcho = s.echo;
    _state->previousMinimum = s.minimum;
    s.echo = false;
    s.minimum = LogLevel::Verbose;
    State* state = _state;
    _id = s.nextId++;
    s.listeners.emplace(_id, [state](const LogEntry& e) {
        std::lock_guard l(state->mutex);
        state->entries.push_back(e);
    });
}

Log::Capture::~Capture() {
    auto& s = Engine::State();
    {
        std::lock_guard lock(s.mutex);
        s.listeners.erase(_id);
        s.echo = _previousEcho;
        s.minimum = _state->previousMinimum;
    }
    delete _state;
}

std::vector<LogEntry> Log::Capture::Entries() const {
    std::lock_guard l(_state->mutex);
    return _state->entries;
}

bool Log::Capture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard l(_state->mutex);
    for (auto& e : _state->entries) {
        if (e.level >= level && e.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

int Log::Capture::Count(std::string_view text) const {
    std::lock_guard l(_state->mutex);
    int n = 0;
    for (auto& e : _state->entries) {
        if (e.message.find(text) != std::string::npos)
            ++n;
    }
    return n;
}

void Log::Capture::Clear() {
    std::lock_guard l(_state->mutex);
    _state->entries.clear();
}

}  // namespace Engine
