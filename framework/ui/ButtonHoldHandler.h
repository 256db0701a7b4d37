// Shows an object while the pointer is held down on this control (a hint over a held button).
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"

namespace TamselFramework::UI {

class ButtonHoldHandler : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    ButtonHoldHandler() = default;

    /// The object shown while held; authored with the screen.
    Engine::Ref<Engine::GameObject> _target;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace TamselFramework::UI
