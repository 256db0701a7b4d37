#include "battle/card/InGameSkillNextSlot.h"

namespace Quillmoor::InGame {

void InGameSkillNextSlot::Initialize(int) {}

void InGameSkillNextSlot::SetData(int) {}

Engine::Task<void> InGameSkillNextSlot::FadeInUp() {
    co_return;
}

Engine::Task<void> InGameSkillNextSlot::FadeOutUp() {
    co_return;
}

void InGameSkillNextSlot::RefreshMp(float) {}

int InGameSkillNextSlot::ItemSkillId() const {
    return _itemSkillData != nullptr ? _itemSkillData->ID : 0;
}

}  // namespace Quillmoor::InGame
