#include "integration/hub/packets/Notifications.h"

#include "engine/Log.h"
#include "integration/logic/EventHandler.h"
#include "integration/logic/NoticeHandler.h"

namespace Network::RealTime::Packets {

using namespace ::RealTime::Gateway::Shared;

void OnEventState::Notification(const EventStateNotify* notify) {
    if (notify == nullptr || !notify->EventState) {
        Engine::Log::Info("event null");
        return;
    }
    Engine::Log::Info("OnEventState");
    (void)::Network::Logic::EventHandler::Instance().Update(*notify->EventState);
}

void OnNotice::Notification(const NoticeNotify* notify) {
    if (notify != nullptr && notify->Notice)
        (void)::Network::Logic::NoticeHandler::Instance().Update(*notify->Notice);
}

void OnGameStatus::Notification(const GameStatusNotify* notify) {
    if (notify != nullptr && OnNotification)
        OnNotification(*notify);
}

void OnActionMessage::Notification(const MessageNotify* notify) {
    if (notify == nullptr)
        return;
    const nlohmann::json json = nlohmann::json::parse(notify->Contents);
    const nlohmann::json* action = FindJsonMember(json, "Action");
    if (action == nullptr || !action->is_string())
        return;
    const std::string& name = action->get_ref<const std::string&>();
    if (name.empty())
        return;
    std::shared_ptr<IOnActionMessageReceived> target;
    {
        std::lock_guard lock(_mutex);
        for (const auto& listener : _listeners) {
            if (listener->Name().find(name) != std::string::npos) {
                target = listener;
                break;
            }
        }
    }
    if (target)
        target->TryHandle(*notify);
}

void OnActionMessage::AddListener(std::shared_ptr<IOnActionMessageReceived> listener) {
    if (!listener)
        return;
    std::lock_guard lock(_mutex);
    _listeners.push_back(std::move(listener));
}

}  // namespace Network::RealTime::Packets
