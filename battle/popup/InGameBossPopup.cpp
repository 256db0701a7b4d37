/*
 * Announces a boss with a sound, its sprite and its name, then closes itself. OnEnter starts a
 * chain of timed calls: EndEnterAnimation schedules EndExitAnimation, which asks the UI manager to
 * hide the popup.
 */
#include "battle/popup/InGameBossPopup.h"

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/data/rows/CharacterData.h"
#include "core/sound/SoundManager.h"
#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"

namespace Quillmoor::InGame {

namespace {

constexpr const char* END_ENTER_CALL = "EndEnterAnimation";
constexpr const char* END_EXIT_CALL = "EndExitAnimation";

}  // namespace

void InGameBossPopup::OnEnter(const std::any& data) {
    UIBase::OnEnter(data);
    if (System::SoundManager* sound = System::ManagerHub::Sound())
        sound->PlaySFX(System::SFX::SFX_Boss_Start);
    const int* id = std::any_cast<int>(&data);
    if (id == nullptr)
        Debug::LogError("[InGameBossPopup] shown without a character id");
    // Without an id the lookups go on with 0 instead of returning early, so the closing timer
    // below is still started.
    const int charId = id != nullptr ? *id : 0;
    System::AtlasManager* atlas = System::ManagerHub::Atlas();
    // With no atlas the sprite is set to null, so the picture of an earlier boss does not remain.
    if (Engine::Image* profile = _profile.Get())
        profile->SetSprite(atlas != nullptr ? atlas->GetCharacterIdleSprite(charId) : nullptr);
    const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(charId);
    System::LocalizeManager* local = System::ManagerHub::Local();
    if (Engine::Text* name = _nameText.Get())
        name->SetText(local != nullptr ? local->GetLocalizedString(row.Name) : "");
    // The popup hides itself, also when it is shown again before it did.
    CancelInvoke();
    Invoke(END_ENTER_CALL, EnterAnimationTime(), [this] { EndEnterAnimation(); });
}

void InGameBossPopup::EndEnterAnimation() {
    // The exit time starts counting only now, so the popup stays up for the sum of both times: 0.5
    // s and 0.3 s would give 0.8 s.
    Invoke(END_EXIT_CALL, ExitAnimationTime(), [this] { EndExitAnimation(); });
}

void InGameBossPopup::EndExitAnimation() {
    if (System::UIManager* ui = System::ManagerHub::UI())
        ui->HideUI(this);
}

}  // namespace Quillmoor::InGame
