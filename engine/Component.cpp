/*
 * Forwards a component's calls to its game object, its world and two scopes, one for coroutines
 * and one for timed calls. Once the destroy hook is marked as called, enabling and new work are
 * refused, while cancelling and queries still pass through.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {

// The owner is picked up here instead of passed in, so derived constructors need no parameter for
// it.
Component::Component() : _gameObject(GameObject::PendingOwner()) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject->transform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_destroyHookCalled)
        return;
    _gameObject->_world.SetEnabled(this, enabled);
}

void Component::StartCoroutine(Task<void> task, std::string name) {
    // The component's own enabled flag is not tested: a disabled one on an active object may still
    // start coroutines.
    if (!_gameObject->ActiveInHierarchy() || _destroyHookCalled) {
        Log::Warning("[ Component ] Coroutine '" + name + "' not started: '" + Name() +
                     "' is inactive");
        return;  // dropping the task cancels it
    }
    _coroutines.Run(std::move(task), std::move(name));
}

void Component::StopCoroutine(std::string_view name) {
    _coroutines.CancelTasks(name);
}
void Component::StopAllCoroutines() {
    _coroutines.CancelTasks();
}
bool Component::IsCoroutineRunning(std::string_view name) const {
    return _coroutines.IsRunning(name);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    if (_destroyHookCalled)
        return;
    // The separate scope means StopAllCoroutines leaves pending timed calls alone.
    _invokes.Invoke(std::move(name), seconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) {
    _invokes.CancelInvoke(name);
}
void Component::CancelInvoke() {
    _invokes.CancelInvokes();
}
bool Component::IsInvoking(std::string_view name) const {
    return _invokes.IsInvoking(name);
}
bool Component::IsInvoking() const {
    return _invokes.IsInvoking();
}

}  // namespace Engine
