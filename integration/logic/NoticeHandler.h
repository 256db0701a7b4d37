// Routes the notices the hub receives to the owner's updater for their kind, "Line" or "Popup",
// on the main thread. Every notice is logged with its code; one of a kind without an updater is
// logged as an error and dropped.
//
//   auto line = std::make_shared<NoticeLineUpdater>();
//   line->ActivateAction = [](const Notice& n) { ShowTicker(n.Description); };
//   if (auto added = NoticeHandler::Instance().AddNoticeLineUpdater(line); !added) ...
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

class NoticeHandler : public ::Tamsel::Network::Singleton<NoticeHandler> {
public:
    /// Main thread. Registers under "Line"; fails, keeping the first, when one is registered.
    [[nodiscard]] Engine::Result<void> AddNoticeLineUpdater(
        std::shared_ptr<NoticeLineUpdater> updater);
    /// Main thread. Registers under "Popup"; fails, keeping the first, when one is registered.
    [[nodiscard]] Engine::Result<void> AddNoticePopupUpdater(
        std::shared_ptr<NoticePopupUpdater> updater);

    /// Any thread. Queues the notice to the main thread, where it is logged and handed to the
    /// updater of its code. Fails only when the main thread's queue is full.
    Engine::Result<void> Update(const Notice& notice);

protected:
    void Init() override {}

private:
    Engine::Result<void> Add(std::string code, std::shared_ptr<IUpdater<Notice>> updater);
    void Apply(const Notice& notice);

    std::unordered_map<std::string, std::shared_ptr<IUpdater<Notice>>> _noticeUpdaters;
};

}  // namespace Network::Logic
