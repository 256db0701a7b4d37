// The first attribution service, seen through the one call the game makes: track an event
// identified by its six-character token. The headless implementation records what was tracked.
#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace TamselFramework::Attribution {

struct AdjustEvent {
    std::string EventToken;
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    /// Hands one event to the service; failures stay inside the service.
    virtual void TrackEvent(const AdjustEvent& adjustEvent) = 0;
};

/// Records every tracked event; safe to read from any thread.
class HeadlessAdjustSdk final : public IAdjustSdk {
public:
    void TrackEvent(const AdjustEvent& adjustEvent) override {
        std::lock_guard lock(_mutex);
        _tracked.push_back(adjustEvent);
    }

    std::vector<AdjustEvent> Tracked() const {
        std::lock_guard lock(_mutex);
        return _tracked;
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _tracked.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<AdjustEvent> _tracked;
};

}  // namespace TamselFramework::Attribution
