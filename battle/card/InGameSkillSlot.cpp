#include "battle/card/InGameSkillSlot.h"

#include "battle/skill/IItemSkill.h"
#include "core/ui/UIShakeEffect.h"

namespace Quillmoor::InGame {

void InGameSkillSlot::Initialize(int, int, std::function<void()>) {}

void InGameSkillSlot::RefreshCost(int) {}

void InGameSkillSlot::SetUsable(bool) {}

void InGameSkillSlot::SetActive(bool) {}

void InGameSkillSlot::BeginDrawUI() {}

void InGameSkillSlot::EndDrawUI() {}

void InGameSkillSlot::Reset() {}

void InGameSkillSlot::OnChangeActiveUI() {}

void InGameSkillSlot::OnPointerDown(Engine::PointerEventData&) {}

void InGameSkillSlot::OnPointerUp(Engine::PointerEventData&) {}

void InGameSkillSlot::OnBeginDrag(Engine::PointerEventData&) {}

void InGameSkillSlot::OnDrag(Engine::PointerEventData&) {}

void InGameSkillSlot::OnEndDrag(Engine::PointerEventData&) {}

int InGameSkillSlot::ItemSkillId() const {
    return _itemSkillData != nullptr ? _itemSkillData->ID : 0;
}

void InGameSkillSlot::OnDestroy() {}

}  // namespace Quillmoor::InGame
