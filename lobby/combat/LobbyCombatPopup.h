// The combat page (menu page Combat, shown first): the title of the stage to play next, the
// wanderers (every owned character and the hero, made at each entry at fresh places and
// released at each exit), the button that raises the character page and the start button,
// which takes the player into "InGameScene" with (stage, first wave) behind a fade.
#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/combat/LobbyCharacterBase.h"

namespace Quillmoor::Lobby {

class LobbyCombatPopup final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Popup, "UI/LobbyCombatPopup"};
    static constexpr const char* IN_GAME_SCENE = "InGameScene";

    struct Parts {
        Engine::Button* characterDeckBtn = nullptr;
        Engine::Button* startBtn = nullptr;
        Engine::Text* stageText = nullptr;
        Engine::Text* stageShadowText = nullptr;
        /// Parent of the wanderers; their positions are local to it, in world units.
        Engine::Transform* characterTr = nullptr;
    };
    void Setup(const Parts& parts);

    /// Makes the wanderers and shows the next stage's title.
    void OnEnter(const std::any& data) override;
    /// Releases the wanderers.
    void OnExit() override;

    /// Both labels: "<StageNumber>.<localised StageName>".
    void SetStageName(std::int32_t stageId);
    /// One wanderer per owned character (Level above 0, in the save's order), then the hero.
    void SetupLobbyCharacters();
    void ClearLobbyCharacters();
    /// Raises the character page and refreshes it (through ILobbyShell).
    void OnClickCharacter();
    /// Starts the battle of the next stage: ("InGameScene", (stage, first wave)) behind a
    /// fade. A press while a scene change runs does nothing, so a double tap starts one change.
    void OnClickStart();
    /// Whether a start press is under way (until its scene change is refused).
    bool IsStarting() const { return _isStarting; }
    /// Handler for stage buttons placed in a layout: sets the next stage, saves, rebuilds the
    /// lobby's background.
    void OnStageBnt(std::int32_t stageId);

    /// The per-frame step (game loop): a new press on a wanderer's collider touches it.
    void ManagedUpdate(float dt);

    /// The live wanderers, in creation order.
    const std::vector<Engine::Ref<LobbyCharacterBase>>& Characters() const { return _characters; }

protected:
    /// Wires the buttons, makes the wanderers' field and registers ManagedUpdate with the
    /// game's update loop (it ends with the page).
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _characterDeckBtn;
    Engine::Ref<Engine::Button> _startBtn;
    Engine::Ref<Engine::Text> _stageText;
    Engine::Ref<Engine::Text> _stageShadowText;
    Engine::Ref<Engine::Transform> _characterTr;
    /// Found by their own transforms when a touch hits a collider.
    std::vector<Engine::Ref<LobbyCharacterBase>> _characters;
    Engine::Connection _characterClick;
    Engine::Connection _startClick;
    /// The field the page made for its wanderers when the template gave none; it goes with
    /// the page.
    Engine::Ref<Engine::GameObject> _ownField;
    /// Set by a start press until its scene change is refused (or the page is shown anew).
    bool _isStarting = false;
    /// The scene change asked for by the start button; ends with the page.
    Engine::Scope _start;
};

}  // namespace Quillmoor::Lobby
