// What the screen generator of the editor writes into generated screens: assignments of child
// objects and button or toggle handlers by hierarchy path. Templates wire screens here, so at
// run time each of them does nothing. AutoGenerationBlocker marks objects the generator skips.
#pragma once
#include <functional>
#include <string_view>

#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
class Toggle;
}  // namespace Engine

namespace TamselFramework::UIAutoMapper {

class UIAutoAssignHelper {
public:
    template <typename T>
    static void AssignObject(T* component, std::string_view hierarchy) {
        (void)component;
        (void)hierarchy;
    }
    static void AssignObject(Engine::GameObject* object, std::string_view hierarchy) {
        (void)object;
        (void)hierarchy;
    }
    static void AssignButtonEvent(Engine::Button* button,
                                  const std::function<void(Engine::Button*)>& callback) {
        (void)button;
        (void)callback;
    }
    static void AssignToggleEvent(Engine::Toggle* toggle,
                                  const std::function<void(Engine::Toggle*)>& callback) {
        (void)toggle;
        (void)callback;
    }
};

/// A marker on objects the screen generator leaves alone.
class AutoGenerationBlocker final : public Engine::Component {
public:
    AutoGenerationBlocker() = default;
};

}  // namespace TamselFramework::UIAutoMapper
