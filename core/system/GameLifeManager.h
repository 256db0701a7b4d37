// Turns the engine's application notifications into three static events that any part of
// the game can subscribe to without holding the component: the save manager saves and the
// sound manager stores its settings on quit, in the order they subscribed.
//
// Going to the background may be the last the game hears before the system ends it, so after
// OnPausedCallback the player preferences are written (what its subscribers stored, such as
// the sound settings, is on disk then); on quit the running loop writes them after every
// quit handler (StartUp::LoadPlayerSettings).
//
// The boot must create it (GameLifeManager::Instance(), which keeps it across scenes);
// without one, nothing hears the quit and the quit saves never run.
//
//   _quitSave = GameLifeManager::OnQuitedCallback.Connect([this] { SaveUserData(); });
#pragma once
#include "core/system/SingletonComponent.h"
#include "engine/Signal.h"

namespace Quillmoor::System {

class GameLifeManager final : public SingletonComponent<GameLifeManager> {
public:
    /// Going to the background (pause with status true); the player preferences are written
    /// after it.
    static inline Engine::Signal<> OnPausedCallback;
    /// Gaining focus; losing it raises nothing.
    static inline Engine::Signal<> OnFocusedCallback;
    /// The application quits: raised after the holder's own quit handling.
    static inline Engine::Signal<> OnQuitedCallback;

    /// Raises OnQuitedCallback by hand.
    static void InvokeQuitCallback();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace Quillmoor::System
