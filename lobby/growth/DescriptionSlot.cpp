/*
 * Shows one skill as an icon with a bubble of name and description, and answers taps on it.
 * Initialize fills the slot and closes the bubble; after that the click handler and the per-frame
 * step share _isOpen. The per-frame step runs only between Awake and OnDestroy, which add and
 * remove it at the game flow manager.
 */
#include "lobby/growth/DescriptionSlot.h"

#include "core/system/GameFlowManager.h"
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"
#include "engine/input/Input.h"
#include "lobby/deck/DeckServices.h"

namespace Quillmoor::Common {

namespace {

// Adding and removing both build the handler here, from the same method and slot, so the removal
// names what was added.
System::UpdateCallback Handler(DescriptionSlot* slot) {
    return System::UpdateCallback::Of<&DescriptionSlot::ManagedUpdate>(slot);
}

}  // namespace

void DescriptionSlot::Setup(const Parts& parts) {
    _btn = parts.btn;
    _iconImg = parts.iconImg;
    _lockGo = parts.lockGo;
    _dialogBox = parts.dialogBox;
    _nameText = parts.nameText;
    _descText = parts.descText;
    _animator = parts.animator;
}

void DescriptionSlot::Awake() {
    if (auto* flow = System::GameFlowManager::Instance())
        flow->AddUpdateHandler(Handler(this), System::UpdatePriority::Normal);
}

void DescriptionSlot::OnDestroy() {
    if (auto* flow = System::GameFlowManager::Instance())
        flow->RemoveUpdateHandler(Handler(this));
}

void DescriptionSlot::Initialize(bool isLock, const std::string& iconKey, std::int32_t nameId,
                                 std::int32_t descriptionId) {
    _isLock = isLock;
    if (_lockGo)
        _lockGo->SetActive(isLock);
    if (_animator)
        _animator->Play(isLock ? GRAY_SCALE_ON : GRAY_SCALE_OFF, 0, 0.0f);
    // This comes after the lock mark was set above and overrides only the mark: with isLock true
    // and key "0" no lock is drawn, yet a tap still gives the locked toast.
    if (iconKey.empty() || iconKey == "0") {
        // No skill picture: the icon keeps what it shows, and no lock is drawn over it.
        if (_lockGo)
            _lockGo->SetActive(false);
    } else if (_iconImg) {
        _iconImg->SetSprite(Lobby::DeckServices::Sprite(iconKey));
    }
    if (_nameText)
        _nameText->SetText(Lobby::DeckServices::Localized(nameId));
    if (_descText)
        _descText->SetText(Lobby::DeckServices::Localized(descriptionId));
    _isOpen = false;
    if (_dialogBox)
        _dialogBox->SetActive(false);
    if (_btn) {
        // Initialize runs again on each stat refresh. Clearing first keeps one tap to one toggle,
        // but it also drops listeners that others put on this button.
        _btn->OnClick.DisconnectAll();
        _click = _btn->OnClick.Connect([this] { OnClickBtn(); });
    }
}

void DescriptionSlot::OnClickBtn() {
    Lobby::DeckServices::PlaySfx(System::SFX::SFX_Button_Big);
    if (_isLock) {
        Lobby::DeckServices::Toast(LOCKED_TEXT_ID);
        return;
    }
    _isOpen = !_isOpen;
    if (_dialogBox)
        _dialogBox->SetActive(_isOpen);
}

void DescriptionSlot::ManagedUpdate(float dt) {
    (void)dt;
    if (!_isOpen || !Engine::Input::GetPointerDown(0))
        return;
    _isOpen = false;
    if (_dialogBox)
        _dialogBox->SetActive(false);
}

}  // namespace Quillmoor::Common
