/*
 * Derives one of three states from the interactable flag, the component's activity, the canvas
 * groups and the held press, then maps that state to a tint. Nothing is cached, so a change in a
 * canvas group shows at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // Checked before the press, so a control switched off while held reads Disabled, not Pressed.
    if (!IsInteractable())
        return SelectionState::Disabled;
    return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::TintColor() const {
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            return Color::White();
        case SelectionState::Pressed:
            return {0.784f, 0.784f, 0.784f, 1.0f};
        case SelectionState::Disabled:
            return {0.784f, 0.784f, 0.784f, 0.5f};
    }
    return Color::White();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable())
        _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

void Selectable::OnDisable() {
    _pressed = false;
}

}  // namespace Engine
