/*
 * Switches the target object on at pointer down and off at pointer up, doing nothing when _target
 * yields no object.
 */
#include "framework/ui/ButtonHoldHandler.h"

namespace TamselFramework::UI {

void ButtonHoldHandler::OnPointerDown(Engine::PointerEventData&) {
    if (Engine::GameObject* target = _target.Get())
        target->SetActive(true);
}

void ButtonHoldHandler::OnPointerUp(Engine::PointerEventData&) {
    if (Engine::GameObject* target = _target.Get())
        target->SetActive(false);
}

}  // namespace TamselFramework::UI
