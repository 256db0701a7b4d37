// Where the hub hands the event states and notices it receives, both from a Join answer and
// pushed one at a time. The event and notice handlers install their routes here once; until
// a route is installed, a state or a notice is dropped with a log line. Any thread.
//
//   HubUpdates::SetEventStateRoute([](const EventState& s) { EventHandler::Instance().Update(s);
//   });
#pragma once
#include <functional>

#include "integration/hub/HubRecords.h"

namespace Network::RealTime::Packets {

class HubUpdates {
public:
    using EventStateRoute = std::function<void(const ::RealTime::Gateway::Shared::EventState&)>;
    using NoticeRoute = std::function<void(const ::RealTime::Gateway::Shared::Notice&)>;

    /// An empty route removes the installed one.
    static void SetEventStateRoute(EventStateRoute route);
    static void SetNoticeRoute(NoticeRoute route);

    static void UpdateEventState(const ::RealTime::Gateway::Shared::EventState& state);
    static void UpdateNotice(const ::RealTime::Gateway::Shared::Notice& notice);

    HubUpdates() = delete;
};

}  // namespace Network::RealTime::Packets
