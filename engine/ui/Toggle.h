// An on/off control: a click flips it and raises OnValueChanged with the new value. The
// check graphic shows while it is on.
#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    /// The mark shown while on (enabled while on, disabled while off).
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    Signal<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    bool _isOn = true;
    Ref<Graphic> _graphic;
};

}  // namespace Engine
