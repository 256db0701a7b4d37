// Makes the battle's card slots focusable: the battle lessons point at "the first card slot"
// and "the second card slot" of the hand, which the battle's own templates know nothing about.
// When the battle lessons are armed, each card slot of the hand gets a TutorialFocusItem with
// its key (TutorialFocusKeys::IN_GAME_SKILL_SLOT_KEYS), its rectangle and the slot itself as
// the condition (the slot reports a card played).
#pragma once

namespace Quillmoor::System {

class InGameTutorialFocus {
public:
    /// Walks the hand of the battle screen being set up (InGameStarter::Instance(), its
    /// BottomUI()->Skill()->Slots()). Adds the focus item to every card slot of the current
    /// battle's hand that has none; a slot beyond the known keys is logged and left without one.
    /// Call after the HUD is set up.
    static void AttachSkillSlotFocusItems();
};

}  // namespace Quillmoor::System
