/*
 * Turns a pointer click into an OnClick signal while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable())
        OnClick.Raise();
}

}  // namespace Engine
