// The lobby's root screen in "LobbyScene": the gold and dia counters, the menu bar with its
// five pages (shop, deck, combat, hero, level), and the character page parked one screen below
// that slides up over the combat page. Entering it (the UI manager enters it, then each page,
// when the scene has loaded) sets the counters and the menu up, parks the character page,
// starts the lobby lesson while the tutorial is not cleared, plays the lobby music and pushes
// the lobby flow state. Every new press anywhere shows the touch effect.
//
// Pages and popups reach it as ILobbyShell::Instance(); the first live lobby records itself.
#pragma once
#include <any>

#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/deck/IDeckPage.h"
#include "lobby/shell/ILobbyShell.h"
#include "lobby/shell/LobbyMenuSelector.h"
#include "lobby/shell/LobbyUserInfo.h"

namespace Quillmoor::Lobby {

class LobbyManager final : public UI::UIBase, public ILobbyShell {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Overlay, "UI/LobbyManager"};
    /// Seconds of the character page's slide (tween time).
    static constexpr float CHAR_DECK_SLIDE_SECONDS = 0.3f;
    static constexpr const char* TOUCH_EFFECT_KEY = "VFX_TouchEffect";

    /// The template's parts. The pages are the instances of the page templates under the
    /// lobby; the deck pages are reached through IDeckPage only.
    struct Parts {
        UI::UIBase* combatPopup = nullptr;
        UI::UIBase* lobbySkillPopup = nullptr;
        LobbyMenuSelector* menuSelector = nullptr;
        UI::UIBase* charDeckPopup = nullptr;
        LobbyUserInfo* userInfo = nullptr;
        Engine::RectTransform* charDeck = nullptr;
        Engine::ScrollRect* shopScrollRect = nullptr;
        Engine::ScrollRect* deckScrollRect = nullptr;
    };
    void Setup(const Parts& parts);

    /// The live lobby screen, or null.
    static LobbyManager* Instance();

    /// The lobby entry (see above). Also clears the menu's tween lock.
    void OnEnter(const std::any& data) override;
    /// Releases the stage background and clears the menu's tween lock.
    void OnExit() override;

    UI::UIBase* CombatPopup() const { return _combatPopup.Get(); }
    LobbyMenuSelector* Menu() const { return _menuSelector.Get(); }
    IDeckPage* lobbySkillPopup() override { return _lobbySkillPopup.Get(); }
    IDeckPage* CharDeck() override { return _charDeckPopup.Get(); }

    /// Replaces the background by the template of the next stage's StageBGKey (no parent).
    void CreateBG() override;
    /// The character page goes to absolute targets (0 up, -H down, H the root canvas height
    /// measured at each call), killing a slide still running, so quick presses cannot misplace
    /// it; up eases OutQuad, down InQuad.
    void MoveCharDeckUp() override;
    void MoveCharDeckDown() override;
    /// Tweens the element's anchored position by `moveVec` over `duration` seconds of tween
    /// time with `ease`; 0 seconds moves it at once.
    void MoveElement(Engine::RectTransform* element, Engine::Vector2 moveVec, float duration,
                     Engine::Ease ease);
    void SetActiveMenuSelector(bool isOn) override;
    /// True switches the shop's and the deck's scroll views off (a lesson keeps its targets
    /// in place), false on.
    void SetTutorialData(bool isSetup);
    /// A point of the wanderers' box (x in [-2.5, 2.5], y in [-1, 2.5]); nothing calls it.
    static Engine::Vector2 GetRandomCharPos();

    /// The per-frame step (game loop): the touch effect at the world point of a new press.
    void ManagedUpdate(float dt);

protected:
    /// Registers ManagedUpdate with the game's update loop (it ends with the lobby).
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<UI::UIBase> _combatPopup;
    Engine::Ref<IDeckPage> _lobbySkillPopup;
    Engine::Ref<LobbyMenuSelector> _menuSelector;
    Engine::Ref<IDeckPage> _charDeckPopup;
    Engine::Ref<LobbyUserInfo> _userInfo;
    Engine::Ref<Engine::RectTransform> _charDeck;
    Engine::Ref<Engine::GameObject> _lobbyBG;
    Engine::Ref<Engine::ScrollRect> _shopScrollRect;
    Engine::Ref<Engine::ScrollRect> _deckScrollRect;
    /// SetTutorialData(false) at the clear; ends with this lobby.
    Engine::Connection _tutorialComplete;
};

}  // namespace Quillmoor::Lobby
