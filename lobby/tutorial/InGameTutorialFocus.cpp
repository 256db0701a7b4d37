/*
 * Walks from the battle screen to its hand and gives the card slots focus items, with keys
 * assigned by position. One overload finds the hand and the other does the attaching. Attaching
 * again to the same slots is harmless, since a slot that has an item keeps it.
 */
#include "lobby/tutorial/InGameTutorialFocus.h"

#include <string>

#include "battle/card/InGameBottomUI.h"
#include "battle/card/InGameSkillInput.h"
#include "battle/card/InGameSkillSlot.h"
#include "battle/stage/InGameStarter.h"
#include "core/system/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"

namespace Quillmoor::System {

void InGameTutorialFocus::AttachSkillSlotFocusItems() {
    const InGame::InGameStarter* screen = InGame::InGameStarter::Instance();
    const InGame::InGameBottomUI* bottom = screen != nullptr ? screen->BottomUI() : nullptr;
    const InGame::InGameSkillInput* hand = bottom != nullptr ? bottom->Skill() : nullptr;
    if (hand == nullptr) {
        Debug::LogWarning("[ Tutorial ] no battle hand to point the lessons at");
        return;
    }
    AttachSkillSlotFocusItems(hand->Slots());
}

void InGameTutorialFocus::AttachSkillSlotFocusItems(
    const std::vector<Engine::Ref<InGame::InGameSkillSlot>>& slots) {
    const auto& keys = TutorialFocusKeys::IN_GAME_SKILL_SLOT_KEYS;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InGame::InGameSkillSlot* slot = slots[i].Get();
        // A gone slot still uses up its index, so the keys do not shift: with slot 0 gone, slot 1
        // still gets keys[1].
        if (slot == nullptr)
            continue;
        if (i >= keys.size()) {
            Debug::LogWarning("[ Tutorial ] card slot " + std::to_string(i) +
                              " has no focus key; no lesson can point at it");
            continue;
        }
        if (slot->GetComponent<TutorialFocusItem>() != nullptr)
            continue;
        // If the transform is not a RectTransform the item is still added, but with a null
        // rectangle, and FocusSteps::FindTarget then treats it as unusable.
        auto* rect = dynamic_cast<Engine::RectTransform*>(slot->transform());
        slot->gameObject()->AddComponent<TutorialFocusItem>()->Setup(std::string(keys[i]), rect,
                                                                     slot);
    }
}

}  // namespace Quillmoor::System
