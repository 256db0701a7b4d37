#include "core/system/GameLifeManager.h"

namespace Quillmoor::System {

void GameLifeManager::InvokeQuitCallback() {
    OnQuitedCallback.Raise();
}

void GameLifeManager::OnApplicationPause(bool paused) {
    if (paused)
        OnPausedCallback.Raise();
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
