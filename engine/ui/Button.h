// A control that raises OnClick when the player presses and releases it over itself, while it
// is interactable.
//
//   _clickConnection = button->OnClick.Connect([this] { OnClickContinueButton(); });
#pragma once
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    Signal<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// Raises OnClick as a click would, if interactable (tests, tutorial scripts).
    void Press();
};

}  // namespace Engine
