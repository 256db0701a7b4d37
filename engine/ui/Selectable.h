// The base of controls the player presses (buttons, toggles, sliders): an interactable flag
// that canvas groups above can also switch off, and a pressed state a presenter can show.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class SelectionState { Normal, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable, active and enabled, and no canvas group above forbids it.
    bool IsInteractable() const;

    /// The graphic the control tints (usually its own image).
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    /// The tint a presenter applies over the target graphic for the current state.
    Color TintColor() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};

}  // namespace Engine
