#include "engine/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

// One listener. `active` counts the calls running now, on any thread; a removal waits for
// those of other threads to end, so a listener is never called after RemoveListener returns.
struct Listener {
    int id = 0;
    Log::Sink sink;
    bool removed = false;
    int active = 0;
};

struct LogState {
    std::mutex mutex;
    std::condition_variable idle;  // a call of some listener ended
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    int nextId = 1;
    std::vector<std::shared_ptr<Listener>> listeners;  // in the order they were added
};

LogState& State() {
    static LogState state;
    return state;
}

// The listeners this thread is inside of right now (a listener that logs, or removes itself).
thread_local std::vector<const Listener*> callingNow;

int CallsOnThisThread(const Listener* listener) {
    return static_cast<int>(std::count(callingNow.begin(), callingNow.end(), listener));
}

// Marks one call of a listener as running, for as long as it lives.
class ActiveCall {
public:
    ActiveCall(LogState& state, Listener& listener) : _state(state), _listener(listener) {
        callingNow.push_back(&listener);
    }
    ~ActiveCall() {
        callingNow.pop_back();
        std::lock_guard lock(_state.mutex);
        --_listener.active;
        _state.idle.notify_all();
    }
    ActiveCall(const ActiveCall&) = delete;
    ActiveCall& operator=(const ActiveCall&) = delete;

private:
    LogState& _state;
    Listener& _listener;
};

int AddListenerLocked(LogState& s, Log::Sink sink) {
    auto listener = std::make_shared<Listener>();
    listener->id = s.nextId++;
    listener->sink = std::move(sink);
    s.listeners.push_back(std::move(listener));
    return s.listeners.back()->id;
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
    std::vector<std::shared_ptr<Listener>> listeners;
    bool echo = false;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum || level == LogLevel::None)
            return;
        echo = s.echo;
        listeners = s.listeners;
    }
    const LogEntry entry{level, std::string(message)};
    if (echo)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    // Outside the lock: a slow listener holds up only the thread that logged, and a listener
    // may log, wait for another thread that logs, or add and remove listeners.
    for (const auto& listener : listeners) {
        {
            std::lock_guard lock(s.mutex);
            if (listener->removed)
                continue;  // removed by an earlier listener of this message, or another thread
            ++listener->active;
        }
        ActiveCall call(s, *listener);
        listener->sink(entry);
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
    return AddListenerLocked(s, std::move(sink));
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    auto it = std::find_if(s.listeners.begin(), s.listeners.end(),
                           [id](const auto& listener) { return listener->id == id; });
    if (it == s.listeners.end())
        return;
    std::shared_ptr<Listener> listener = *it;
    s.listeners.erase(it);
    listener->removed = true;
    // Calls on this thread are the ones this removal runs inside of; they end after it.
    const int own = CallsOnThisThread(listener.get());
    s.idle.wait(lock, [&] { return listener->active <= own; });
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
    _id = AddListenerLocked(s, [state](const LogEntry& e) {
        std::lock_guard l(state->mutex);
        state->entries.push_back(e);
    });
}

Log::Capture::~Capture() {
    // Waits for a message being recorded on another thread before the records go.
    RemoveListener(_id);
    {
        auto& s = Engine::State();
        std::lock_guard lock(s.mutex);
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
