// The base of every behaviour attached to a GameObject. Derive from it, override the hooks you
// need, and add it with `gameObject->AddComponent<T>(args...)`.
//
//   class Spinner : public Engine::Component {
//   public:
//       explicit Spinner(float speed) : _speed(speed) {}
//   protected:
//       void Update() override {
//           transform()->SetLocalRotationZ(transform()->LocalRotationZ() + _speed *
//           Engine::Time::DeltaTime());
//       }
//   private:
//       float _speed;
//   };
//
// Hook order: Awake (once, when its object is first active), OnEnable (each time it becomes
// active and enabled), Start (once, before its first Update), Update, LateUpdate, OnDisable,
// OnDestroy (once, if it ever woke). `gameObject()` and `transform()` work from the
// constructor on. An exception leaving a hook is logged and the frame goes on.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"

namespace Engine {

class GameObject;
class Transform;
class Collider2D;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    /// The name of its game object.
    const std::string& Name() const;

    /// A disabled component gets no Update/LateUpdate and receives OnDisable; enabling it
    /// again calls OnEnable.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabledInHierarchy; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Runs a task owned by this component: cancelled when the component is destroyed or its
    /// object becomes inactive (not when the component is only disabled).
    void StartCoroutine(Task<void> task, std::string name = {});
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(std::string_view name) const;

    /// Calls `call` after `seconds` of engine time unless cancelled first or the component is
    /// destroyed. The name is the key for CancelInvoke/IsInvoking. Keeps running while the
    /// object is inactive.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    /// Application events, sent to active and enabled components in creation order.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    /// Trigger contacts, sent by the physics step.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* _gameObject;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledInHierarchy = false;  // OnEnable called and no OnDisable since
    bool _started = false;
    bool _inStartQueue = false;
    bool _pendingDestroy = false;
    bool _destroyHookCalled = false;
    bool _isTransform = false;
    std::size_t _listIndex = 0;  // in the world's behaviour list
    Scope _coroutines;
    Scope _invokes;
};

}  // namespace Engine

#include "engine/GameObject.h"
