// Routes the event states the hub receives (in a Join answer or pushed one at a time) to the
// updater the owner registered for the state's code, on the main thread. A state whose code has
// no updater is dropped without a word: the server announces events the client may not know.
//
//   auto sale = std::make_shared<NewEventUpdater>();
//   sale->ActivateAction = [](const EventState& s) { ... };
//   if (auto added = EventHandler::Instance().Add("Sale", sale); !added) Log(added.Error());
//
// Registrations are made on the main thread and last for the process.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Result.h"
#include "integration/common/Singleton.h"
#include "integration/logic/Updaters.h"

namespace Network::Logic {

class EventHandler : public ::Tamsel::Network::Singleton<EventHandler> {
public:
    /// Main thread. Fails, keeping the first, when `eventCode` already has an updater.
    [[nodiscard]] Engine::Result<void> Add(std::string eventCode,
                                           std::shared_ptr<IUpdater<EventState>> updater);

    /// Main thread. The updater of `eventCode` when it is a NewEventUpdater; null otherwise.
    std::shared_ptr<NewEventUpdater> GetEventUpdater(const std::string& eventCode) const;

    /// Whether `updater` is an EventUpdater; `eventUpdater` receives it so typed, or null.
    static bool TryCast(const std::shared_ptr<IUpdater<EventState>>& updater,
                        std::shared_ptr<EventUpdater>& eventUpdater);

    /// Any thread. Queues the state to the main thread, where its updater (if any) takes the
    /// start and due dates and then the state. Fails only when the main thread's queue is full.
    Engine::Result<void> Update(const EventState& eventState);

private:
    void Apply(const EventState& eventState);

    std::unordered_map<std::string, std::shared_ptr<IUpdater<EventState>>> _eventUpdaters;
};

}  // namespace Network::Logic
