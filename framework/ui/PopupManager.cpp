/*
 * Caches the manager in a Ref, so when that no longer yields one, the next call finds or makes
 * another.
 */
#include "framework/ui/PopupManager.h"

#include "engine/GameObject.h"

PopupManager& PopupManager::Instance() {
    if (PopupManager* present = _instance.Get())
        return *present;
    PopupManager* found = Engine::FindObjectOfType<PopupManager>();
    if (found == nullptr)
        found = Engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    Engine::DontDestroyOnLoad(found->gameObject());
    _instance = found;
    return *found;
}
