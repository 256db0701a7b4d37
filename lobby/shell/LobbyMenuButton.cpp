/*
 * Switches one menu button between its open and closed look while keeping at most one switch of
 * the bar under way. Setup stores the parts, then Initialize must run before the first Open, since
 * it finds the rectangles and the rest position that the tweens use. A press goes through OnClick
 * to Open, which closes the previous button, takes the shared lock in StartSwitch and hands the
 * page change to the callback. The lock is freed by the width tween's end, matched by generation,
 * or by ResetChanging.
 */
#include "lobby/shell/LobbyMenuButton.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Color.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Lobby {

namespace {

constexpr Engine::Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float OPEN_ICON_SCALE = 1.2f;

}  // namespace

void LobbyMenuButton::Setup(const Parts& parts) {
    _button = parts.button;
    _iconImg = parts.iconImg;
    _rockImg = parts.rockImg;
    _openGO = parts.openGO;
    _selectedSprite = parts.selectedSprite;
    _notSelectedSprite = parts.notSelectedSprite;
    _isLock = parts.isLock;
    _lockDescId = parts.lockDescId;
}

void LobbyMenuButton::Awake() {
    if (Engine::Button* button = _button.Get())
        _click = button->OnClick.Connect([this] { OnClick(); });
}

void LobbyMenuButton::Initialize(LobbyMenuType lobbyMenuType, ClickCallback onClickButtonCallback) {
    if (Engine::Button* button = _button.Get()) {
        _buttonImg = button->gameObject()->GetComponent<Engine::Image>();
        _buttonTr = button->gameObject()->GetComponent<Engine::RectTransform>();
    }
    if (Engine::Image* icon = _iconImg.Get())
        _iconTr = icon->gameObject()->GetComponent<Engine::RectTransform>();
    _menuType = lobbyMenuType;
    _onClickButtonCallback = std::move(onClickButtonCallback);
    const Engine::Color tint = _isLock ? LOCKED_TINT : Engine::Color::White();
    if (Engine::Image* image = _buttonImg.Get())
        image->SetColor(tint);
    if (Engine::Image* icon = _iconImg.Get())
        icon->SetColor(tint);
    if (Engine::Image* rock = _rockImg.Get())
        rock->gameObject()->SetActive(_isLock);
    // Open and Close both aim from this stored point, not from the icon's current place, so
    // repeated switches do not add up: a rest height of 10 opens at 36 and closes at 10.
    if (Engine::RectTransform* iconTr = _iconTr.Get())
        _initIconPosition = iconTr->AnchoredPosition();
    // This handle is shared by the bar, so the buttons must all be initialised before one is
    // opened; a later Initialize would forget the open one.
    _selectedMenuButton.Reset();
    _isOpen = false;
    if (Engine::GameObject* open = _openGO.Get())
        open->SetActive(false);
}

void LobbyMenuButton::StartSwitch(Engine::Vector2 iconTarget, float iconScale, float width) {
    _isChanging = true;
    // Raised before the kills below: killing this button's old width tween runs its OnKill, which
    // must already see a newer number and leave the lock alone.
    const int generation = ++_changeGeneration;
    Engine::RectTransform* iconTr = _iconTr.Get();
    Engine::RectTransform* buttonTr = _buttonTr.Get();
    if (iconTr != nullptr) {
        Engine::Tweens::Kill(iconTr);
        Engine::Tweens::AnchorPos(iconTr, iconTarget, SWITCH_SPEED);
        Engine::Tweens::Scale(iconTr, iconScale, SWITCH_SPEED);
    }
    // Without a rectangle there is no width tween to free the lock, so it is freed here.
    if (buttonTr == nullptr) {
        _isChanging = false;
        return;
    }
    Engine::Tweens::Kill(buttonTr);
    // The lock ends with the width tween however it ends: completed, or killed by a scene
    // change or the button's destruction. A later switch's lock is not this one's to clear.
    Engine::Tweens::SizeDelta(buttonTr, {width, buttonTr->SizeDelta().y}, SWITCH_SPEED)
        .OnKill([generation] {
            if (generation == _changeGeneration)
                _isChanging = false;
        });
}

void LobbyMenuButton::Open(bool doCallback) {
    if (_isChanging || _isOpen)
        return;
    // The previous button must close before this one takes the lock, because Close does nothing
    // while the lock is held. If its switch is number 7, this button's becomes 8, and the end of 7
    // no longer frees the lock.
    if (LobbyMenuButton* previous = _selectedMenuButton.Get();
        previous != nullptr && previous != this)
        previous->Close();
    _selectedMenuButton = this;
    _isOpen = true;
    if (Engine::Image* image = _buttonImg.Get())
        image->SetSprite(_selectedSprite);
    StartSwitch(_initIconPosition + OPEN_FORCE, OPEN_ICON_SCALE, SELECTED_WIDTH);
    if (Engine::GameObject* open = _openGO.Get())
        open->SetActive(true);
    if (doCallback && _onClickButtonCallback)
        _onClickButtonCallback(_menuType);
    _onTutorialCompleteCallback.Raise();
}

void LobbyMenuButton::Close() {
    if (_isChanging || !_isOpen)
        return;
    _isOpen = false;
    if (Engine::Image* image = _buttonImg.Get())
        image->SetSprite(_notSelectedSprite);
    StartSwitch(_initIconPosition, 1.0f, NOT_SELECTED_WIDTH);
    if (Engine::GameObject* open = _openGO.Get())
        open->SetActive(false);
}

void LobbyMenuButton::OnClick() {
    // The lock state is tested here and not in Open, so code that calls Open directly bypasses it.
    if (_isLock) {
        DeckServices::PlaySfx(System::SFX::SFX_OutGame_Fail);
        DeckServices::Toast(_lockDescId, 1.0f);
        return;
    }
    DeckServices::PlaySfx(System::SFX::SFX_Button_Medium);
    Open(true);
}

}  // namespace Quillmoor::Lobby
