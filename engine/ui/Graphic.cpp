/*
 * Gives a graphic what it takes from its surroundings. Its rectangle comes from its own transform
 * and is added in Awake if missing; its canvas and the verdict on a hit come from walking up the
 * parents. Nothing found on the way is cached, so a changed parent or canvas counts at the next
 * call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() {
    GetRectTransform();
}

RectTransform* Graphic::GetRectTransform() const {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        return rect;
    return gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (GameObject* go = gameObject(); go != nullptr; go = go->Parent()) {
        for (Canvas* canvas : go->GetComponents<Canvas>()) {
            if (canvas->Enabled())
                return canvas;
        }
    }
    return nullptr;
}

Color Graphic::DrawColor() const {
    Color c = _color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    bool ignoreParentGroups = false;
    for (GameObject* go = gameObject(); go != nullptr;) {
        bool continueUp = true;
        for (Component* component : go->Components()) {
            // Such a canvas cuts the element off from filters further up, but the remaining
            // components on this object are still asked.
            if (auto* canvas = dynamic_cast<Canvas*>(component);
                canvas && canvas->Enabled() && canvas->OverrideSorting()) {
                continueUp = false;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
            if (filter == nullptr || !component->IsActiveAndEnabled())
                continue;
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // Once a group has set the flag, later groups are skipped while other filters
                // still count. The group that sets it is itself asked below.
                if (ignoreParentGroups)
                    continue;
                if (group->IgnoreParentGroups())
                    ignoreParentGroups = true;
                valid = group->IsRaycastLocationValid(screenPoint, eventCamera);
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid)
                return false;
        }
        go = continueUp ? go->Parent() : nullptr;
    }
    return true;
}

}  // namespace Engine
