/*
 * Finds a focus item by scanning the existing components on each call, so hiding or disabling a
 * control counts from the next look-up.
 */
#include "lobby/tutorial/TutorialFocusItem.h"

#include "engine/GameObject.h"

namespace Quillmoor::System {

TutorialFocusItem* TutorialFocusItem::Find(std::string_view key) {
    for (TutorialFocusItem* item : Engine::Object::FindObjectsOfType<TutorialFocusItem>()) {
        if (item->Enabled() && item->gameObject()->ActiveInHierarchy() && item->Key() == key)
            return item;
    }
    return nullptr;
}

}  // namespace Quillmoor::System
