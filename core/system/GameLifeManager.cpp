#include "core/system/GameLifeManager.h"

#include "engine/PlayerPrefs.h"

namespace Quillmoor::System {

void GameLifeManager::InvokeQuitCallback() {
    OnQuitedCallback.Raise();
}

// Going to the background is a pause with status true and raises OnPausedCallback, although
// it is easy to expect it to raise nothing, like a lost focus: the pause rule wins, because a
// game in the background may be ended without a quit and this is its listeners' last word.
// Coming back (false) raises nothing; the focus regained then raises OnFocusedCallback.
void GameLifeManager::OnApplicationPause(bool paused) {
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
