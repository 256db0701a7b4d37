// The framework's base screen: Show and Close with a hook before and after each, a callback
// when it closes, and one handler for all of its buttons and toggles. Screens override the
// hooks and `OnButtonEvent`; a screen's template routes its buttons there with `BindButton`.
//
//   class ShopScreen : public TamselUI {
//       void OnButtonEvent(Engine::Button* button) override {
//           if (button == BTN_Close.Get()) Close();
//       }
//   };
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace TamselFramework::UI {

class TamselUI : public Engine::Component {
public:
    TamselUI() = default;

    /// Called by Close, after PrevClose.
    std::function<void()> OnClosed;

    /// Every bound button calls this with itself when clicked; does nothing here.
    virtual void OnButtonEvent(Engine::Button* button);
    /// Flips the toggle.
    virtual void OnToggleEvent(Engine::Toggle* toggle);

    /// PrevOpen, then the object is activated, then PostOpen.
    virtual void Show();
    /// PrevClose, OnClosed, then the object is deactivated, then PostClose.
    virtual void Close();

    /// What authoring does for each button of a screen: its clicks reach OnButtonEvent for as
    /// long as this screen lives.
    void BindButton(Engine::Button* button);

protected:
    virtual void PrevOpen() {}
    virtual void PostOpen() {}
    virtual void PrevClose() {}
    virtual void PostClose() {}

private:
    std::vector<Engine::Connection> _bindings;
};

}  // namespace TamselFramework::UI
