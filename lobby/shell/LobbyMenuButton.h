// One button of the lobby's menu bar. Opening it widens it (200 to 280) and lifts and grows
// its icon over 0.2 s of tween time, closes the button open before, and changes the page; a
// locked button never opens and explains itself with a toast. While a tween runs every open
// and close is ignored, so a second press within 0.2 s only plays its sound.
//
// The open button and the tween lock are shared by all buttons of the bar. The lock is reset
// when the lobby is entered and left, so a tween killed by a scene change or frozen by speed 0
// cannot leave the menu dead.
#pragma once
#include <functional>
#include <memory>

#include "battle/tutorial/ITutorialCondition.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/shell/LobbyMenuType.h"

namespace Quillmoor::Lobby {

class LobbyMenuButton final : public Engine::Component, public System::ITutorialCondition {
public:
    using ClickCallback = std::function<void(LobbyMenuType)>;

    /// Seconds of every open and close tween (tween time, which follows the game speed).
    static constexpr float SWITCH_SPEED = 0.2f;
    /// Canvas units.
    static constexpr float NOT_SELECTED_WIDTH = 200.0f;
    static constexpr float SELECTED_WIDTH = 280.0f;
    static constexpr Engine::Vector2 OPEN_FORCE{0.0f, 26.0f};

    /// The template's parts and scene values.
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::Image* iconImg = nullptr;
        Engine::Image* rockImg = nullptr;
        Engine::GameObject* openGO = nullptr;
        std::shared_ptr<const Engine::Sprite> selectedSprite;
        std::shared_ptr<const Engine::Sprite> notSelectedSprite;
        bool isLock = false;
        /// LocalizationData id of the lock text.
        int lockDescId = 0;
    };
    void Setup(const Parts& parts);

    /// Takes its images and rectangles, stores type and callback, greys a locked button and
    /// shows its lock, records the icon's rest position, closes (without tween) and clears the
    /// shared open button.
    void Initialize(LobbyMenuType lobbyMenuType, ClickCallback onClickButtonCallback);
    /// Opens with tweens unless a tween runs or it is open: closes the open button, calls the
    /// callback when `doCallback`, and raises the tutorial callback either way.
    void Open(bool doCallback);
    void Close();
    /// The press: a locked button plays the fail sound and toasts its lock text for 1 s;
    /// otherwise the menu sound and Open(true).
    void OnClick();

    /// Clears the shared tween lock (lobby entry and exit); a tween still running no longer
    /// holds it.
    static void ResetChanging() {
        _isChanging = false;
        ++_changeGeneration;
    }
    static bool IsChanging() { return _isChanging; }
    static LobbyMenuButton* SelectedMenuButton() { return _selectedMenuButton.Get(); }

    bool IsOpen() const { return _isOpen; }
    bool IsLock() const { return _isLock; }
    LobbyMenuType MenuType() const { return _menuType; }

    /// Raised at the end of every Open that gets past its guards.
    Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialCompleteCallback; }

protected:
    void Awake() override;

private:
    /// Takes the lock and tweens the icon and the button's width over SWITCH_SPEED.
    void StartSwitch(Engine::Vector2 iconTarget, float iconScale, float width);

    static inline Engine::Ref<LobbyMenuButton> _selectedMenuButton;
    static inline bool _isChanging = false;
    /// Which switch holds the lock.
    static inline int _changeGeneration = 0;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<Engine::Image> _rockImg;
    Engine::Ref<Engine::GameObject> _openGO;
    std::shared_ptr<const Engine::Sprite> _selectedSprite;
    std::shared_ptr<const Engine::Sprite> _notSelectedSprite;
    Engine::Ref<Engine::Image> _buttonImg;
    Engine::Ref<Engine::RectTransform> _buttonTr;
    Engine::Ref<Engine::RectTransform> _iconTr;
    LobbyMenuType _menuType = LobbyMenuType::Combat;
    ClickCallback _onClickButtonCallback;
    Engine::Vector2 _initIconPosition;
    bool _isOpen = false;
    bool _isLock = false;
    int _lockDescId = 0;
    Engine::Signal<> _onTutorialCompleteCallback;
    Engine::Connection _click;
};

}  // namespace Quillmoor::Lobby
