/*
 * Implements the parts of GameObject that need no template: creation, component ownership,
 * parenting, lookup, and the static calls of Object. An object owns its components but holds its
 * parent and children as plain pointers, and changes to activity or place in the tree go through
 * the World. Two pieces of state are shared by all objects: the pending owner, set while a
 * component is constructed, and the stack of wiring scopes, which IsBeingWired searches.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Engine {
namespace {
// AddComponent sets this before it constructs a component and puts the previous value back
// afterwards, so a constructor that itself adds components to another object still finds its own
// owner when the inner call returns.
GameObject* g_pendingOwner = nullptr;

// The trees being wired now, innermost last: a root object or a scene being built.
struct Wiring {
    const GameObject* root = nullptr;
    const Scene* scene = nullptr;
};
// The vector is allocated once and never deleted, so it stays usable while other static objects
// are destroyed at exit.
std::vector<Wiring>& WiringStack() {
    static auto* stack = new std::vector<Wiring>;
    return *stack;
}

const GameObject* ObjectOf(const Object& target) {
    if (const auto* go = dynamic_cast<const GameObject*>(&target))
        return go;
    if (const auto* component = dynamic_cast<const Component*>(&target))
        return component->gameObject();
    return nullptr;  // a plain object belongs to no tree
}

}  // namespace

namespace Detail {

// Each entry sets either root or scene and leaves the other null. The destructor pops the last
// entry whichever scope made it, so scopes must end in the reverse order of their creation.
WiringScope::WiringScope(const GameObject* root) {
    WiringStack().push_back({root, nullptr});
    ++g_wiringDepth;
}

WiringScope::WiringScope(const Scene* scene) {
    WiringStack().push_back({nullptr, scene});
    ++g_wiringDepth;
}

WiringScope::~WiringScope() {
    WiringStack().pop_back();
    --g_wiringDepth;
}

// Checks outer scopes too, not just the innermost. The parent walk starts at the object itself, so
// the root counts as part of its own tree.
bool IsBeingWired(const Object& target) {
    const GameObject* go = ObjectOf(target);
    if (go == nullptr)
        return false;
    for (const Wiring& wiring : WiringStack()) {
        if (wiring.scene != nullptr && go->GetScene() == wiring.scene)
            return true;
        for (const GameObject* at = go; at != nullptr && wiring.root != nullptr;
             at = at->Parent()) {
            if (at == wiring.root)
                return true;
        }
    }
    return false;
}

}  // namespace Detail

GameObject::GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::PendingOwner() {
    return g_pendingOwner;
}
void GameObject::SetPendingOwner(GameObject* owner) {
    g_pendingOwner = owner;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    World* world = World::Current();
    if (world == nullptr) {
        Log::Error("[ GameObject ] '" + name + "' cannot be created without an engine loop");
        return nullptr;
    }
    return world->Create(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    for (auto& go : world->Objects()) {
        if (go && go->_activeInHierarchy && go->_name == name)
            return go.get();
    }
    return nullptr;
}

// The raw pointer is taken first because the move empties the unique_ptr. The owner is set before
// the world hears of the component, so GetComponent on it already works during activation.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    _world.AddBehaviour(c);
    if (_activeInHierarchy)
        _world.ActivateComponent(c);
    return c;
}

// Keeps the transform at the front of _components. The old one must be copied from and removed
// from the world before the assignment to front() deletes it.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* t = replacement.get();
    t->_gameObject = this;
    t->_isTransform = true;
    if (_transform != nullptr) {
        t->CopyFrom(*_transform);
        _world.RemoveBehaviour(_transform);
        _components.front() = std::move(replacement);  // the old one dies here
    } else {
        _components.insert(_components.begin(), std::move(replacement));
    }
    _transform = t;
    if (_activeInHierarchy)
        _world.ActivateComponent(t);
    return t;
}

// Walks the tree with its own list instead of recursion, inactive objects included. The visiting
// order is free, since each step only touches one object and its components.
void GameObject::RenewHandles() {
    std::vector<GameObject*> pending{this};
    while (!pending.empty()) {
        GameObject* go = pending.back();
        pending.pop_back();
        go->BumpGeneration();
        for (auto& component : go->_components)
            component->BumpGeneration();
        pending.insert(pending.end(), go->_children.begin(), go->_children.end());
    }
}

void GameObject::SetActive(bool active) {
    if (_destroying)
        return;
    _world.SetActive(this, active);
}

GameObject* GameObject::Root() {
    GameObject* go = this;
    while (go->_parent != nullptr)
        go = go->_parent;
    return go;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // Starts at the new parent itself, so making an object its own parent is refused as well.
    for (GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("[ GameObject ] '" + _name + "' cannot become a child of its own tree");
            return;
        }
    }
    if (_destroying || (parent != nullptr && parent->_destroying))
        return;
    // Read before the move, because these world values are worked out through the old parent.
    Vector3 position = _transform->Position();
    float rotation = _transform->RotationZ();
    Vector3 scale = _transform->LossyScale();
    _world.SetParent(this, parent);
    if (_transform == nullptr)
        return;
    if (!worldPositionStays) {
        // The local values stay, but what they are relative to changed.
        _transform->Changed();
        return;
    }
    if (parent == nullptr) {
        _transform->_localPosition = position;
        _transform->_localRotationZ = rotation;
        _transform->_localScale = scale;
    } else {
        // Turns the saved world values into ones relative to the new parent. World rotation 90
        // under a parent at 30 gives local 60; scale 6 under scale 2 gives 3. A parent axis of
        // scale 0 gives 0, not infinity or NaN.
        Transform* pt = parent->_transform;
        _transform->_localPosition = pt->InverseTransformPoint(position);
        _transform->_localRotationZ = rotation - pt->RotationZ();
        Vector3 ps = pt->LossyScale();
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        _transform->_localScale = {divide(scale.x, ps.x), divide(scale.y, ps.y),
                                   divide(scale.z, ps.z)};
    }
    _transform->Changed();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(_children.size()))
        return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

// For "a/b", the first pass finds child "a" and leaves "b", and the second searches the children
// of "a". Only the first child with a matching name is followed, with no return to a later
// namesake. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : at->_children) {
            if (child->_name == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Searches the list linearly, and gives -1 if the object is not in it.
int GameObject::GetSiblingIndex() const {
    const auto& list = _parent != nullptr ? _parent->_children : _scene->Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (_destroying)
        return;
    _world.SetSiblingIndex(this, index);
}

void GameObject::SetAsLastSibling() {
    if (_destroying)
        return;
    _world.SetSiblingIndex(this, 1 << 30);
}

bool GameObject::IsKeptAcrossScenes() const {
    return _scene == &_world.KeptScene();
}

// Returns a separate list, so adding components while looping over it is fine, but the pointers
// own nothing and dangle once a component is destroyed.
std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (auto& c : _components)
        out.push_back(c.get());
    return out;
}

// ---- Object statics ----------------------------------------------------------------------

void Object::Destroy(Object* target) {
    // With no current world, this and the two calls below silently do nothing.
    if (World* world = World::Current())
        world->Destroy(target);
}

void Object::DestroyImmediate(Object* target) {
    if (World* world = World::Current())
        world->DestroyImmediate(target);
}

void Object::DontDestroyOnLoad(Object* target) {
    if (World* world = World::Current())
        world->DontDestroyOnLoad(target);
}

}  // namespace Engine
