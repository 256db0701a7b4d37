// Makes the battle's card slots focusable: the battle lessons point at "the first card slot"
// and "the second card slot" of the hand, which the battle's own templates know nothing about.
// When the battle lessons are armed, each card slot of the hand gets a TutorialFocusItem with
// its key (TutorialFocusKeys::IN_GAME_SKILL_SLOT_KEYS), its rectangle and the slot itself as
// the condition (the slot reports a card played).
#pragma once
#include <vector>

#include "engine/Ref.h"

namespace Quillmoor::InGame {
class InGameSkillSlot;
}  // namespace Quillmoor::InGame

namespace Quillmoor::System {

class InGameTutorialFocus {
public:
    /// Walks the hand of the battle screen being set up (InGameStarter::Instance(), its
    /// BottomUI()->Skill()->Slots()). Call after the HUD is set up; without a battle screen or
    /// hand it logs and does nothing.
    static void AttachSkillSlotFocusItems();
    /// Slot i gets the item with key IN_GAME_SKILL_SLOT_KEYS[i] unless it has one; a slot
    /// beyond the known keys is logged and left without one, a gone slot skipped.
    static void AttachSkillSlotFocusItems(
        const std::vector<Engine::Ref<InGame::InGameSkillSlot>>& slots);
};

}  // namespace Quillmoor::System
