/*
 * Combines the canvas groups on an object and its parents by walking up the tree at each query,
 * skipping inactive groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, Camera*) const {
    return _blocksRaycasts;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    for (const GameObject* go = object; go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled())
                continue;
            // Alpha 0.5 under a parent of 0.5 gives 0.25.
            alpha *= group->_alpha;
            stop = stop || group->_ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on the same object still count before
        // the climb stops.
        if (stop)
            break;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* go = object; go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled())
                continue;
            // One locked group settles the answer, whatever the groups above it say.
            if (!group->_interactable)
                return false;
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop)
            break;
    }
    return true;
}

}  // namespace Engine
