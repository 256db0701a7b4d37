/*
 * Drives a screen's opening and closing around its object's active flag, and funnels bound buttons
 * into one overridable handler.
 */
#include "framework/ui/TamselUI.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace TamselFramework::UI {

void TamselUI::OnButtonEvent(Engine::Button*) {}

void TamselUI::OnToggleEvent(Engine::Toggle* toggle) {
    if (toggle != nullptr)
        toggle->SetIsOn(!toggle->IsOn());
}

void TamselUI::Show() {
    PrevOpen();
    gameObject()->SetActive(true);
    PostOpen();
}

void TamselUI::Close() {
    PrevClose();
    // The object is still active here, so a popup the callback opens through the manager counts
    // this one and sorts above it.
    if (OnClosed)
        OnClosed();
    gameObject()->SetActive(false);
    PostClose();
}

void TamselUI::BindButton(Engine::Button* button) {
    if (button == nullptr)
        return;
    // A weak handle, so a click arriving after the button is destroyed is ignored.
    Engine::Ref<Engine::Button> target = button;
    _bindings.push_back(button->OnClick.Connect([this, target] {
        if (Engine::Button* clicked = target.Get())
            OnButtonEvent(clicked);
    }));
}

}  // namespace TamselFramework::UI
