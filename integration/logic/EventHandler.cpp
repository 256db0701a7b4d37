#include "integration/logic/EventHandler.h"

#include "engine/MainThreadQueue.h"

namespace Network::Logic {

Engine::Result<void> EventHandler::Add(std::string eventCode,
                                       std::shared_ptr<IUpdater<EventState>> updater) {
    if (!updater)
        return Engine::Error{"[ EventHandler ] No updater given for event " + eventCode};
    if (_eventUpdaters.contains(eventCode))
        return Engine::Error{"[ EventHandler ] Event " + eventCode + " already has an updater"};
    _eventUpdaters.emplace(std::move(eventCode), std::move(updater));
    return Engine::Ok();
}

std::shared_ptr<NewEventUpdater> EventHandler::GetEventUpdater(const std::string& eventCode) const {
    auto found = _eventUpdaters.find(eventCode);
    if (found == _eventUpdaters.end())
        return nullptr;
    return std::dynamic_pointer_cast<NewEventUpdater>(found->second);
}

bool EventHandler::TryCast(const std::shared_ptr<IUpdater<EventState>>& updater,
                           std::shared_ptr<EventUpdater>& eventUpdater) {
    eventUpdater = std::dynamic_pointer_cast<EventUpdater>(updater);
    return eventUpdater != nullptr;
}

Engine::Result<void> EventHandler::Update(const EventState& eventState) {
    return Engine::MainThreadQueue::Main().Post([eventState] { Instance().Apply(eventState); });
}

void EventHandler::Apply(const EventState& eventState) {
    auto found = _eventUpdaters.find(eventState.EventCode);
    if (found == _eventUpdaters.end())
        return;
    // Every updater the owner registers is expected to keep dates; one that does not still
    // gets the state.
    if (auto updater = std::dynamic_pointer_cast<NewEventUpdater>(found->second)) {
        updater->SetStartDate(eventState.StartDateTime);
        updater->SetDueDate(eventState.EndDateTime);
    }
    found->second->Update(eventState);
}

}  // namespace Network::Logic
