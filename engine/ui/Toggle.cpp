/*
 * Stores an on/off value, and keeps the check graphic's enabled flag equal to it. Listeners run
 * last, after both are updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    // Set skips unchanged values, so a newly assigned graphic must be synchronised here.
    if (graphic != nullptr)
        graphic->SetEnabled(_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on)
        return;
    _isOn = on;
    if (Graphic* graphic = _graphic.Get())
        graphic->SetEnabled(on);
    if (notify)
        OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

}  // namespace Engine
