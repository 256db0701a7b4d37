/*
 * Fills the card tooltip from a skill's table row and opens or closes it through one animator
 * bool. SetData does not show the tooltip, and Show and Hide leave its content alone, so a caller
 * sets the data before showing it.
 */
#include "battle/ui/InGameSkillInfo.h"

#include "core/atlas/AtlasManager.h"
#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/data/rows/ItemSkillData.h"
#include "core/system/ManagerHub.h"

namespace Quillmoor::InGame {

void InGameSkillInfo::SetData(int itemSkillId) {
    const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(itemSkillId);
    if (Engine::Image* icon = _icon.Get()) {
        System::AtlasManager* atlas = System::ManagerHub::Atlas();
        icon->SetSprite(atlas != nullptr ? atlas->GetItemSkillIconSprite(itemSkillId) : nullptr);
    }
    System::LocalizeManager* local = System::ManagerHub::Local();
    // The row's texts go through the localize manager; without one both become empty, so no
    // earlier card's words remain.
    if (Engine::Text* name = _nameText.Get())
        name->SetText(local != nullptr ? local->GetLocalizedString(row.Name) : "");
    if (Engine::Text* desc = _descText.Get())
        desc->SetText(local != nullptr ? local->GetLocalizedString(row.Description) : "");
}

void InGameSkillInfo::Show() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(IsOn, true);
}

void InGameSkillInfo::Hide() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(IsOn, false);
}

}  // namespace Quillmoor::InGame
