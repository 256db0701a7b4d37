#include "integration/hub/packets/HubUpdates.h"

#include <mutex>

#include "engine/Log.h"

namespace Network::RealTime::Packets {
namespace {

std::mutex& RoutesMutex() {
    static std::mutex mutex;
    return mutex;
}

HubUpdates::EventStateRoute& EventRoute() {
    static HubUpdates::EventStateRoute route;
    return route;
}

HubUpdates::NoticeRoute& NoticeRouteSlot() {
    static HubUpdates::NoticeRoute route;
    return route;
}

}  // namespace

void HubUpdates::SetEventStateRoute(EventStateRoute route) {
    std::lock_guard lock(RoutesMutex());
    EventRoute() = std::move(route);
}

void HubUpdates::SetNoticeRoute(NoticeRoute route) {
    std::lock_guard lock(RoutesMutex());
    NoticeRouteSlot() = std::move(route);
}

void HubUpdates::UpdateEventState(const ::RealTime::Gateway::Shared::EventState& state) {
    EventStateRoute route;
    {
        std::lock_guard lock(RoutesMutex());
        route = EventRoute();
    }
    if (!route) {
        Engine::Log::Verbose("[ HubUpdates ] No event handler; event " + state.EventCode +
                             " dropped");
        return;
    }
    route(state);
}

void HubUpdates::UpdateNotice(const ::RealTime::Gateway::Shared::Notice& notice) {
    NoticeRoute route;
    {
        std::lock_guard lock(RoutesMutex());
        route = NoticeRouteSlot();
    }
    if (!route) {
        Engine::Log::Verbose("[ HubUpdates ] No notice handler; notice " + notice.NoticeCode +
                             " dropped");
        return;
    }
    route(notice);
}

}  // namespace Network::RealTime::Packets
