// An object in the scene: a name, an active flag, a place in the hierarchy (parent and
// ordered children), a Transform and any number of components. Made with
// `GameObject::Create`, owned by the current loop's world, and destroyed with
// `Object::Destroy` at the end of the frame (children first). Hold one across frames as
// `Ref<GameObject>`.
//
//   GameObject* hero = Engine::GameObject::Create("Hero", field);
//   auto* unit = hero->AddComponent<Unit>(data);
//   hero->transform()->SetLocalPosition({0, 2});
//
// Every GameObject owns a Scope (`GetScope()`) whose tasks and delayed calls end with it.
// A pool that takes an object back calls RenewHandles, so the handles its last user kept
// read as null while the object waits for its next use.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scope.h"

namespace Engine {

class Scene;
class Transform;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Makes an active object in the current loop's world: under `parent` when given, else a
    /// root of the active scene (or of the scene being built by a scene builder).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    /// The first active object with this name, in creation order.
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself, every parent active, and its scene activated.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake/OnEnable down the tree; deactivating runs OnDisable and stops
    /// the components' coroutines.
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    GameObject* Parent() const { return _parent; }
    GameObject* Root();
    /// Moves under `parent` (null: becomes a root of its scene) as its last child.
    /// `worldPositionStays` keeps the world position, rotation and scale; else the local ones.
    /// Refuses (and logs) a parent inside its own tree.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    /// A descendant by name; "a/b" walks a path of direct children.
    GameObject* FindChild(std::string_view path) const;
    /// Position among its siblings (among the scene's roots for a root).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The scene it belongs to (the "DontDestroyOnLoad" scene for kept objects).
    Scene* GetScene() const { return _scene; }
    bool IsKeptAcrossScenes() const;
    /// Destroy was called and the end of the frame has not come yet.
    bool IsPendingDestroy() const { return _pendingDestroy; }

    /// Tasks and delayed calls that end when this object is destroyed.
    Scope& GetScope() { return _scope; }

    /// Ends the handles of the object's last use: every ordinary handle to this object, its
    /// components, its descendants and their components reads as null from now on, while the
    /// tree's own wired handles (its wiring, see engine/Ref.h) stay. Every pool calls it when
    /// an object comes back (TemplatePool, the start-up pools, the UI manager's screen pool).
    /// Nothing else changes: the tree stays where and as it is, and its scope's tasks and
    /// delayed calls and its components' Invokes go on (a unit's delayed death skills still run
    /// after it went back to its pool; the next user's set-up resets what it owns). A pool
    /// switches the object off, which stops its components' coroutines as always.
    void RenewHandles();

    /// Adds a component built from `args`. A Transform type replaces the current transform
    /// (keeping its local values): that is how an object gets a RectTransform.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// On this object or a descendant, depth first in child order (pre-order). Inactive
    /// objects are skipped unless `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// On this object or the nearest parent that has one.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Components in the order they were added; the transform is first.
    std::vector<Component*> Components() const;

private:
    friend class World;
    friend class Component;

    GameObject(World& world, std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);
    static GameObject* PendingOwner();
    static void SetPendingOwner(GameObject* owner);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World& _world;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _pendingDestroy = false;
    bool _destroying = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::size_t _worldIndex = 0;
    Scope _scope;
};

// ---- templates -------------------------------------------------------------------------

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    GameObject* previous = PendingOwner();
    SetPendingOwner(this);
    struct Restore {
        GameObject* previous;
        ~Restore() { GameObject::SetPendingOwner(previous); }
    } restore{previous};
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(ReplaceTransform(std::move(component)));
    } else {
        return static_cast<T*>(Attach(std::move(component)));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : _components) {
        if (T* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) {
        if (T* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy)
        return;
    for (auto& c : _components) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly)
                return;
        }
    }
    for (GameObject* child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go != nullptr; go = go->_parent) {
        if (!includeInactive && !go->_activeInHierarchy)
            continue;
        if (T* t = go->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

namespace Detail {
/// Every live game object of the current world, in creation order.
const std::vector<std::unique_ptr<GameObject>>* WorldObjects();

/// While it lives, a handle taken to a part of `root`'s tree (or to an object of `scene`) is
/// wired (engine/Ref.h). The asset catalogue holds one while a template is built and woken,
/// the world while a scene is built and while a component wakes (its own object's tree).
class WiringScope {
public:
    explicit WiringScope(const GameObject* root);
    explicit WiringScope(const Scene* scene);
    ~WiringScope();
    WiringScope(const WiringScope&) = delete;
    WiringScope& operator=(const WiringScope&) = delete;
};
}  // namespace Detail

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    const auto* objects = Detail::WorldObjects();
    if (objects == nullptr)
        return nullptr;
    for (const auto& go : *objects) {
        if (!go || (!includeInactive && !go->ActiveInHierarchy()))
            continue;
        if (T* t = go->template GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    const auto* objects = Detail::WorldObjects();
    if (objects == nullptr)
        return out;
    for (const auto& go : *objects) {
        if (!go || (!includeInactive && !go->ActiveInHierarchy()))
            continue;
        for (T* t : go->template GetComponents<T>())
            out.push_back(t);
    }
    return out;
}

/// Shorthands for the static members of Object, for code outside components.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Object::FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Object::FindObjectsOfType<T>(includeInactive);
}
inline void Destroy(Object* target) {
    Object::Destroy(target);
}
inline void DestroyImmediate(Object* target) {
    Object::DestroyImmediate(target);
}
inline void DontDestroyOnLoad(Object* target) {
    Object::DontDestroyOnLoad(target);
}

}  // namespace Engine

#include "engine/Transform.h"
