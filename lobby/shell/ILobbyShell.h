// What the lobby's pages and popups ask of the lobby screen, so each page and popup is built
// and tested without it: a test records a fake shell, the game records its LobbyManager at
// the lobby's first entry. The record is a handle: it reads null once that lobby is gone, and
// the next live lobby records itself.
//
//   if (ILobbyShell* lobby = ILobbyShell::Instance()) lobby->MoveCharDeckUp();
#pragma once
#include "engine/Ref.h"
#include "lobby/deck/IDeckPage.h"

namespace Quillmoor::Lobby {

class ILobbyShell {
public:
    virtual ~ILobbyShell() = default;

    /// Slides the character page over the combat page (to where it fills the screen) in 0.3 s.
    virtual void MoveCharDeckUp() = 0;
    /// Slides it back to one screen below (0.3 s).
    virtual void MoveCharDeckDown() = 0;
    /// Shows or hides the whole menu bar.
    virtual void SetActiveMenuSelector(bool isOn) = 0;
    /// Rebuilds the stage background for the stage to play next.
    virtual void CreateBG() = 0;
    /// The deck page (menu page Skill), or null.
    virtual IDeckPage* lobbySkillPopup() = 0;
    /// The character page, or null.
    virtual IDeckPage* CharDeck() = 0;

    /// The recorded live lobby, or null.
    static ILobbyShell* Instance() { return _instance.Get(); }
    /// Records `shell` unless a live lobby is recorded already (the first one stays). A shell
    /// that is no engine object cannot be recorded.
    static void Record(ILobbyShell* shell) {
        if (!_instance)
            _instance = shell;
    }

private:
    static inline Engine::Ref<ILobbyShell> _instance;
};

}  // namespace Quillmoor::Lobby
