/*
 * Fills the picture when the popup is entered and takes it down again through two timed calls,
 * with no input from the player. OnEnter starts the first, EndEnterAnimation the second, and
 * EndExitAnimation asks the UI manager for the hide, so the popup stands for the enter time plus
 * the exit time.
 */
#include "battle/popup/InGameEscapePopup.h"

#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* END_ENTER_CALL = "EndEnterAnimation";
constexpr const char* END_EXIT_CALL = "EndExitAnimation";

}  // namespace

void InGameEscapePopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Tutorial_Minion_3);
    // The cast matches int exactly: empty data or another type gives null. The popup then has no
    // sprite but still runs its timers.
    const int* id = std::any_cast<int>(&data);
    if (id == nullptr)
        Debug::LogError("[InGameEscapePopup] shown without a character id");
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    auto sprite = atlas != nullptr && id != nullptr ? atlas->GetCharacterIdleSprite(*id) : nullptr;
    if (Engine::Image* profile = _profile.Get()) {
        profile->SetSprite(sprite);
        // The unit stands on its sprite's pivot (a fraction of its size) at its native size.
        if (sprite) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(profile->transform()))
                rect->SetPivot({sprite->pivotX, sprite->pivotY});
            profile->SetNativeSize();
        }
    }
    // Calls left from an earlier showing are dropped first, or they could hide this one too early.
    CancelInvoke();
    Invoke(END_ENTER_CALL, EnterAnimationTime(), [this] { EndEnterAnimation(); });
}

void InGameEscapePopup::EndEnterAnimation() {
    Invoke(END_EXIT_CALL, ExitAnimationTime(), [this] { EndExitAnimation(); });
}

void InGameEscapePopup::EndExitAnimation() {
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

}  // namespace Quillmoor::InGame
