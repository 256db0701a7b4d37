#include "framework/notification/NotificationManager.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/common/TamselFrameworkConfig.h"

NotificationManager& NotificationManager::Instance() {
    static Engine::Ref<NotificationManager> instance;
    if (NotificationManager* present = instance.Get())
        return *present;
    NotificationManager* found = Engine::Object::FindObjectOfType<NotificationManager>();
    if (found == nullptr)
        found =
            Engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    Engine::Object::DontDestroyOnLoad(found->gameObject());
    instance = found;
    return *found;
}

std::string NotificationManager::CHANNEL_ID() const {
    return TamselFramework::Common::TamselFrameworkConfig::NotificationChannelID();
}
