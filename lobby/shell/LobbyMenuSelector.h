// The lobby's five pages side by side, one screen width W apart, and their menu buttons, both
// in LobbyMenuType order. A page change jumps every page by the difference (SWITCH_SPEED 0),
// leaves every page (OnExit, the page shown included) and enters the new one with no data.
//
//   selector->Initialize();                      // pages at ((i - 2) W, 0), Combat shown
//   selector->MovePopups(LobbyMenuType::Shop);   // all pages +2W, all exited, Shop entered
#pragma once
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "lobby/shell/LobbyMenuButton.h"
#include "lobby/shell/LobbyMenuType.h"

namespace Quillmoor::Lobby {

class LobbyMenuSelector final : public Engine::Component {
public:
    /// Seconds of a page change: pages jump.
    static constexpr float SWITCH_SPEED = 0.0f;

    /// One button and one page per LobbyMenuType, in its order (a missing page is logged at
    /// Initialize and skipped).
    void Setup(std::vector<LobbyMenuButton*> buttons, std::vector<UI::UIBase*> popups);

    /// Places page i at ((i - 2) W, 0), W the UI reference width; initialises each button
    /// with MovePopups; shows Combat and opens its button without callback.
    void Initialize();
    /// Moves every page by ((curIdx - menuType) W, 0), calls every page's OnExit, then the
    /// new page's OnEnter with no data.
    void MovePopups(LobbyMenuType menuType);

    /// The page on screen.
    int curIdx = static_cast<int>(LobbyMenuType::Combat);

    LobbyMenuButton* Button(LobbyMenuType type) const;
    UI::UIBase* Popup(LobbyMenuType type) const;

    /// Lays the buttons side by side by their current widths, the row centred in the bar, as
    /// a horizontal layout does: the open button's 280 and four closed ones' 200 fill the bar.
    void LayOutButtons();

protected:
    /// Follows the widths while they tween.
    void LateUpdate() override { LayOutButtons(); }

private:
    std::vector<Engine::Ref<LobbyMenuButton>> _buttons;
    std::vector<Engine::Ref<UI::UIBase>> _popups;
};

}  // namespace Quillmoor::Lobby
