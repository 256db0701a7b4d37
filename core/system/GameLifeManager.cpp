#include "core/system/GameLifeManager.h"

#include "engine/PlayerPrefs.h"

namespace Quillmoor::System {

void GameLifeManager::InvokeQuitCallback() {
    OnQuitedCallback.Raise();
}

void GameLifeManager::OnApplicationPause(bool paused) {
    // Going to the background raises the event, which is what the notification is for (only
    // losing focus raises nothing); coming back raises nothing, focus does.
    if (!paused)
        return;
    OnPausedCallback.Raise();
    // A failed write is logged by the store; before the boot loaded them there is nothing to
    // write.
    (void)Engine::PlayerPrefs::Save();
}

void GameLifeManager::OnApplicationFocus(bool focused) {
    if (focused)
        OnFocusedCallback.Raise();
}

void GameLifeManager::OnApplicationQuit() {
    SingletonComponent<GameLifeManager>::OnApplicationQuit();
    OnQuitedCallback.Raise();
}

}  // namespace Quillmoor::System
