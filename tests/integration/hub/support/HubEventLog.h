// Records a hub connection's events from its thread, for tests that wait on them.
#pragma once
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "integration/hub/HubConnection.h"

namespace QuillmoorTest {

// The callbacks from Events() append entries under the mutex, so a test thread can poll or copy
// the list while the connection's thread still adds to it. They capture this, so the log must
// outlive whatever holds them.
class HubEventLog {
public:
    struct Entry {
        std::string Name;
        std::optional<std::string> Message;
    };

    Integration::Hub::HubConnectionEvents Events() {
        Integration::Hub::HubConnectionEvents events;
        events.Connected = [this] { Add("Connected", std::nullopt); };
        events.Error = [this](const std::string& m) { Add("Error", m); };
        events.Closed = [this](const std::optional<std::string>& m) { Add("Closed", m); };
        events.Reconnecting = [this](const std::string& m) { Add("Reconnecting", m); };
        events.Reconnected = [this] { Add("Reconnected", std::nullopt); };
        return events;
    }

    std::vector<std::string> Names() const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> names;
        for (const auto& e : _entries)
            names.push_back(e.Name);
        return names;
    }

    // Returns a copy, so the caller can walk it while new events arrive.
    std::vector<Entry> Entries() const {
        std::lock_guard lock(_mutex);
        return _entries;
    }

    // Takes the lock for one search. WaitFor calls it without holding the mutex, since locking it
    // twice on one thread would deadlock.
    bool Has(const std::string& name) const {
        std::lock_guard lock(_mutex);
        for (const auto& e : _entries) {
            if (e.Name == name)
                return true;
        }
        return false;
    }

    // An old entry satisfies WaitFor at once, so clear the log before waiting for a second event
    // of the same name.
    void Clear() {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

    /// Waits until an event of that name was raised; false after `timeout`.
    bool WaitFor(const std::string& name,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!Has(name)) {
            // The deadline is checked after the search, so an event already logged counts even
            // with a zero timeout.
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    void Add(std::string name, std::optional<std::string> message) {
        std::lock_guard lock(_mutex);
        _entries.push_back({std::move(name), std::move(message)});
    }

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace QuillmoorTest
