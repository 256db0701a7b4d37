// The second attribution service: it takes events by a predefined category name. The headless
// implementation records what was tracked.
#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace TamselFramework::Attribution {

struct AirBridgeEvent {
    std::string Category;
};

struct AirBridgeCategory {
    static constexpr const char* AD_IMPRESSION = "airbridge.ad_impression";
};

class IAirBridgeSdk {
public:
    virtual ~IAirBridgeSdk() = default;
    virtual void TrackEvent(const AirBridgeEvent& airBridgeEvent) = 0;
};

class HeadlessAirBridgeSdk final : public IAirBridgeSdk {
public:
    void TrackEvent(const AirBridgeEvent& airBridgeEvent) override {
        std::lock_guard lock(_mutex);
        _tracked.push_back(airBridgeEvent);
    }

    std::vector<AirBridgeEvent> Tracked() const {
        std::lock_guard lock(_mutex);
        return _tracked;
    }

private:
    mutable std::mutex _mutex;
    std::vector<AirBridgeEvent> _tracked;
};

}  // namespace TamselFramework::Attribution
