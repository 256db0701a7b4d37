/*
 * Owns the game objects and runs their life: activation, Start and frame hooks, deferred or
 * immediate destruction, and scene loading. Activity flows from scene to root to child in
 * RefreshActive, which wakes or disables components and queues them for Start; RunUpdate drains
 * that queue before it calls Update. Hooks may create, move or destroy objects, so the walks work
 * on handles or indices and recheck after a hook. Destroyed objects and components leave null
 * slots in the shared lists until Compact closes the gaps, so Compact must not run inside a loop
 * over those lists.
 */
#include "engine/World.h"

#include "engine/TypeName.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Transform.h"

namespace Engine {
namespace {

World* g_world = nullptr;

std::string TypeName(const Component& c) {
    // typeid on a reference to a polymorphic object yields the derived class, so logs name the
    // real component type.
    return Engine::TypeName(typeid(c));
}

// The world's own liveness checks use wired handles: they ask whether a hook destroyed
// something, and a pool taking an object back (RenewHandles) must not read as its death.
template <typename T>
Ref<T> Alive(T* target) {
    return Ref<T>::Wired(target);
}

// Copies a list as handles before hooks run. The hooks may then change the original list, and an
// item destroyed meanwhile reads as null.
template <typename T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& items) {
    std::vector<Ref<T>> out;
    out.reserve(items.size());
    for (T* item : items)
        out.push_back(Alive(item));
    return out;
}

std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& items) {
    std::vector<Ref<Component>> out;
    out.reserve(items.size());
    for (auto& c : items)
        out.push_back(Alive(c.get()));
    return out;
}

}  // namespace

namespace Detail {
// Null without a current world. The list can hold null entries for destroyed objects until Compact
// runs, so callers have to skip them.
const std::vector<std::unique_ptr<GameObject>>* WorldObjects() {
    return g_world != nullptr ? &g_world->Objects() : nullptr;
}
}  // namespace Detail

World::World()
    : _activeScene(std::make_unique<Scene>("")),
      _keptScene(std::make_unique<Scene>("DontDestroyOnLoad")) {
    if (g_world != nullptr)
        Log::Error("[ World ] A second world replaces the current one");
    g_world = this;
    // RefreshActive keeps the roots of a scene inactive until this flag is set. These two scenes
    // start live; a loaded one gets the flag in Swap.
    _activeScene->_activated = true;
    _keptScene->_activated = true;
}

World::~World() {
    // Runs while g_world still points here, so OnDisable and OnDestroy hooks can reach this world
    // through Current().
    DestroyAll();
    // If a later world has taken over, its pointer must stay.
    if (g_world == this)
        g_world = nullptr;
}

World* World::Current() {
    return g_world;
}

// ---- hooks ------------------------------------------------------------------------------

template <typename F>
void World::Guarded(Component* c, const char* name, F&& f) {
    // The hook may destroy its own component, so the handler below asks this handle, not `c`,
    // before it reads a type or name.
    Ref<Component> ref = Alive(c);
    try {
        f();
    } catch (const std::exception& e) {
        Component* alive = ref.Get();
        Log::Exception(
            std::string("[ Loop ] ") + name + " of " +
            (alive ? TypeName(*alive) + " on '" + alive->Name() + "'" : "a destroyed component") +
            " failed: " + e.what());
    } catch (...) {
        Log::Exception(std::string("[ Loop ] ") + name + " failed: unknown exception");
    }
}

void World::CallHook(Component* c, void (Component::*hook)(), const char* name) {
    Guarded(c, name, [&] { (c->*hook)(); });
}

// ---- creation ---------------------------------------------------------------------------

GameObject* World::Create(std::string name, GameObject* parent) {
    if (parent != nullptr && parent->_destroying) {
        Log::Error("[ GameObject ] '" + name + "' created under '" + parent->Name() +
                   "', which is being destroyed; made a root instead");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    // The size before the push is the slot the object is about to take; DestroyTree later empties
    // that slot by this index.
    go->_worldIndex = _objects.size();
    _objects.push_back(std::move(owned));
    go->AddComponent<Transform>();
    if (parent != nullptr) {
        go->_parent = parent;
        parent->_children.push_back(go);
        go->_scene = parent->_scene;
    } else {
        // While a scene builder runs, new roots belong to the scene being built, not to the active
        // one. They stay inactive until Swap activates that scene.
        go->_scene = _buildTarget != nullptr ? _buildTarget : _activeScene.get();
        go->_scene->_roots.push_back(go);
    }
    // Has to come last: the result depends on the parent and scene set above, and it may run
    // hooks.
    RefreshActive(go);
    return go;
}

void World::AddBehaviour(Component* c) {
    // Transforms stay out of the list, so the frame and application hooks are not called on them.
    if (c->_isTransform)
        return;
    c->_listIndex = _behaviours.size();
    _behaviours.push_back(c);
}

void World::RemoveBehaviour(Component* c) {
    // The slot must still hold `c`. On a second call it is already null, so the hole is not
    // counted twice.
    if (!c->_isTransform && c->_listIndex < _behaviours.size() && _behaviours[c->_listIndex] == c) {
        // The slot is nulled, not erased, because a frame loop may be walking the list by index
        // and other components rely on their _listIndex.
        _behaviours[c->_listIndex] = nullptr;
        ++_behaviourHoles;
    }
    if (c->_inStartQueue) {
        // Both queues are searched, since a Start hook can destroy a component that waits further
        // along in _startBuffer.
        std::replace(_pendingStart.begin(), _pendingStart.end(), c,
                     static_cast<Component*>(nullptr));
        std::replace(_startBuffer.begin(), _startBuffer.end(), c, static_cast<Component*>(nullptr));
        c->_inStartQueue = false;
    }
}

void World::QueueStart(Component* c) {
    // Start runs once in a component's life, and a component sits in the queue at most once even
    // if it is toggled several times in a frame.
    if (c->_started || c->_inStartQueue || c->_isTransform)
        return;
    c->_inStartQueue = true;
    _pendingStart.push_back(c);
}

// ---- activity ---------------------------------------------------------------------------

void World::ActivateComponent(Component* c) {
    Ref<Component> self = Alive(c);
    GameObject* go = c->_gameObject;
    if (!go->_activeInHierarchy || c->_pendingDestroy || c->_destroyHookCalled)
        return;
    if (!c->_awoken) {
        // Set before the hook, so an Awake that toggles its own object does not run twice. An
        // Awake that throws is logged and not repeated.
        c->_awoken = true;
        // What Awake takes of its own object's tree is the object's wiring.
        Detail::WiringScope wiring(go);
        CallHook(c, &Component::Awake, "Awake");
        if (!self)
            return;
    }
    // Awake also runs on a disabled component, but OnEnable needs _enabled. The object's activity
    // is tested again because Awake may have switched it off.
    if (c->_enabled && !c->_enabledInHierarchy && go->_activeInHierarchy) {
        c->_enabledInHierarchy = true;
        CallHook(c, &Component::OnEnable, "OnEnable");
        if (!self)
            return;
        // OnEnable may have disabled the component again; Start is then left for a later enable.
        if (c->_enabledInHierarchy)
            QueueStart(c);
    }
}

void World::DeactivateComponent(Component* c) {
    Ref<Component> self = Alive(c);
    if (c->_enabledInHierarchy) {
        c->_enabledInHierarchy = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
        if (!self)
            return;
    }
    // Coroutines stop only when the object is inactive. If OnDisable reactivated it, they keep
    // running, as they do when SetEnabled turns off just the component.
    if (!c->_gameObject->_activeInHierarchy)
        c->_coroutines.CancelTasks();
}

void World::RefreshActive(GameObject* go) {
    // An object is active when its own flag is set, it is not being destroyed, and its parent is
    // active or, for a root, its scene is activated. A child with its flag set under an inactive
    // parent is therefore inactive.
    bool want = go->_activeSelf && !go->_destroying &&
                (go->_parent != nullptr ? go->_parent->_activeInHierarchy
                                        : go->_scene != nullptr && go->_scene->_activated);
    // With no change here the children need no visit, since their state depends on this object
    // only through this value.
    if (want == go->_activeInHierarchy)
        return;
    go->_activeInHierarchy = want;
    Ref<GameObject> self = Alive(go);
    for (auto& ref : Snapshot(go->_components)) {
        // If a hook flipped the state back, the nested RefreshActive has already dealt with the
        // components and children, so this outer walk stops.
        if (!self || go->_activeInHierarchy != want)
            return;
        if (Component* c = ref.Get()) {
            if (want) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
            }
        }
    }
    if (!self || go->_activeInHierarchy != want)
        return;
    for (auto& ref : Snapshot(go->_children)) {
        GameObject* child = ref.Get();
        // A child that a hook moved elsewhere was refreshed by SetParent under its new parent.
        if (child != nullptr && child->_parent == go)
            RefreshActive(child);
    }
}

void World::SetActive(GameObject* go, bool active) {
    if (go->_activeSelf == active)
        return;
    go->_activeSelf = active;
    RefreshActive(go);
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->_enabled == enabled)
        return;
    c->_enabled = enabled;
    if (enabled) {
        ActivateComponent(c);
    } else if (c->_enabledInHierarchy) {
        // Cleared before the hook, so a nested disable or destroy does not call OnDisable a second
        // time.
        c->_enabledInHierarchy = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
}

// ---- hierarchy --------------------------------------------------------------------------

std::vector<GameObject*>& World::SiblingList(GameObject* go) {
    return go->_parent != nullptr ? go->_parent->_children : go->_scene->_roots;
}

void World::SetSceneRecursive(GameObject* go, Scene* scene) {
    // Changes only the scene pointers; the caller moves the root between the _roots lists.
    go->_scene = scene;
    for (GameObject* child : go->_children)
        SetSceneRecursive(child, scene);
}

void World::SetParent(GameObject* go, GameObject* parent) {
    // Must be fetched before _parent changes, because SiblingList picks the list from the current
    // parent and scene.
    auto& from = SiblingList(go);
    from.erase(std::find(from.begin(), from.end(), go));
    go->_parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(go);
        if (go->_scene != parent->_scene)
            SetSceneRecursive(go, parent->_scene);
    } else {
        // A detached object stays in its scene and becomes the last root.
        go->_scene->_roots.push_back(go);
    }
    RefreshActive(go);
}

void World::SetSiblingIndex(GameObject* go, int index) {
    auto& list = SiblingList(go);
    list.erase(std::find(list.begin(), list.end(), go));
    // The index counts positions after the removal. With [a, b, c], moving a to 1 gives [b, a, c];
    // moving it to 5 clamps to 2 and gives [b, c, a].
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, go);
}

void World::DontDestroyOnLoad(Object* target) {
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(target))
            go = c->gameObject();
    }
    if (go == nullptr)
        return;
    // Scenes own whole trees, so the root moves with everything below it, even when the target is
    // a deep child.
    GameObject* root = go->Root();
    if (root->_scene == _keptScene.get())
        return;
    auto& roots = root->_scene->_roots;
    roots.erase(std::find(roots.begin(), roots.end(), root));
    _keptScene->_roots.push_back(root);
    SetSceneRecursive(root, _keptScene.get());
    // The kept scene is already activated, so an object moved out of a scene still being built
    // wakes here and does not wait for Swap.
    RefreshActive(root);
}

// ---- destruction ------------------------------------------------------------------------

void World::Destroy(Object* target) {
    if (target == nullptr)
        return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->_pendingDestroy || go->_destroying)
            return;
        // Only marks and queues; the hooks run in RunDestruction. The flag keeps a repeated
        // Destroy from queuing the target twice, and the queued handle reads null if the target
        // dies sooner.
        go->_pendingDestroy = true;
        _destroyQueue.push_back(Alive<Object>(go));
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->_isTransform) {
            Log::Error("[ Object ] The Transform of '" + c->Name() +
                       "' cannot be destroyed; destroy its GameObject");
            return;
        }
        if (c->_pendingDestroy)
            return;
        c->_pendingDestroy = true;
        _destroyQueue.push_back(Alive<Object>(c));
    } else {
        Log::Error("[ Object ] Destroy needs a GameObject or a Component");
    }
}

void World::DestroyImmediate(Object* target) {
    if (target == nullptr)
        return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyTree(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->_isTransform) {
            Log::Error("[ Object ] The Transform of '" + c->Name() +
                       "' cannot be destroyed; destroy its GameObject");
            return;
        }
        DestroyComponentNow(c);
    } else {
        Log::Error("[ Object ] DestroyImmediate needs a GameObject or a Component");
    }
}

void World::DestroyComponentNow(Component* c) {
    // Stops re-entry, for example when OnDestroy calls DestroyImmediate on its own component.
    if (c->_destroyHookCalled)
        return;
    Ref<Component> self = Alive(c);
    c->_pendingDestroy = true;
    if (c->_enabledInHierarchy) {
        c->_enabledInHierarchy = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
        // OnDisable may have destroyed the component through a nested call; nothing of `c` may be
        // read after that.
        if (!self)
            return;
    }
    c->_destroyHookCalled = true;
    if (c->_awoken) {
        CallHook(c, &Component::OnDestroy, "OnDestroy");
        if (!self)
            return;
    }
    c->_coroutines.Cancel();
    c->_invokes.Cancel();
    RemoveBehaviour(c);
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it == list.end())
        return;
    // Taken out of the list before it is deleted, so the destructor runs with the component no
    // longer listed on its object.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void World::DestroyTree(GameObject* go) {
    if (go->_destroying)
        return;
    // Set before any hook: nested calls return at once, RefreshActive can no longer activate the
    // object, and Create refuses it as a parent.
    go->_destroying = true;
    go->_pendingDestroy = true;

    // Searches from the start each time because hooks may change the list. Children already being
    // destroyed are skipped; DestroyTree returns at once for them, so the loops below would not
    // end.
    auto nextChild = [go]() -> GameObject* {
        for (GameObject* child : go->_children) {
            if (!child->_destroying)
                return child;
        }
        return nullptr;
    };
    // Children first, each with its own children first.
    while (GameObject* child = nextChild())
        DestroyTree(child);

    // Two passes over one snapshot: OnDisable reaches the enabled components before the first
    // OnDestroy, so a component can still use its siblings while it shuts down.
    auto components = Snapshot(go->_components);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c != nullptr && c->_enabledInHierarchy) {
            c->_enabledInHierarchy = false;
            CallHook(c, &Component::OnDisable, "OnDisable");
        }
    }
    go->_activeInHierarchy = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c != nullptr && !c->_destroyHookCalled) {
            c->_destroyHookCalled = true;
            c->_pendingDestroy = true;
            // A component that never woke, such as one on an object that was never active, gets no
            // OnDestroy.
            if (c->_awoken)
                CallHook(c, &Component::OnDestroy, "OnDestroy");
        }
    }
    // Anything a hook attached meanwhile goes too.
    while (GameObject* child = nextChild())
        DestroyTree(child);

    go->_scope.Cancel();
    for (auto& c : go->_components) {
        c->_coroutines.Cancel();
        c->_invokes.Cancel();
        RemoveBehaviour(c.get());
    }
    // A child whose destruction is still running further up the stack loses its parent now.
    for (GameObject* child : go->_children) {
        child->_parent = nullptr;
        // As a root it is in the list where its own DestroyTree will look for it once control
        // returns there.
        child->_scene->_roots.push_back(child);
    }
    go->_children.clear();
    auto& siblings = SiblingList(go);
    auto it = std::find(siblings.begin(), siblings.end(), go);
    // The entry can be gone already: DestroySceneObjects unlinks roots that are in the middle of
    // destruction.
    if (it != siblings.end())
        siblings.erase(it);

    std::vector<std::unique_ptr<Component>> owned = std::move(go->_components);
    go->_components.clear();
    go->_transform = nullptr;
    // Deletes from the back, in reverse list order, while the object itself still exists.
    while (!owned.empty())
        owned.pop_back();
    // The slot turns null before the destructor runs and stays as a hole, so the other objects
    // keep their _worldIndex.
    std::unique_ptr<GameObject> self = std::move(_objects[go->_worldIndex]);
    ++_objectHoles;
    self.reset();
}

void World::RunDestruction() {
    // Indexed with a live size, because hooks may call Destroy and grow the queue; those targets
    // go in the same pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* target = _destroyQueue[i].Get();
        if (target == nullptr)
            continue;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            DestroyTree(go);
        } else {
            // The cast holds because Destroy queues only GameObjects and Components.
            DestroyComponentNow(static_cast<Component*>(target));
        }
    }
    _destroyQueue.clear();
    Compact();
}

void World::Compact() {
    if (_objectHoles != 0) {
        // Erasing keeps the order but shifts entries, so indices must be renumbered before
        // anything is removed by index again.
        std::erase_if(_objects, [](const std::unique_ptr<GameObject>& p) { return !p; });
        for (std::size_t i = 0; i < _objects.size(); ++i)
            _objects[i]->_worldIndex = i;
        _objectHoles = 0;
    }
    if (_behaviourHoles != 0) {
        std::erase(_behaviours, nullptr);
        for (std::size_t i = 0; i < _behaviours.size(); ++i)
            _behaviours[i]->_listIndex = i;
        _behaviourHoles = 0;
    }
    std::erase(_pendingStart, nullptr);
}

void World::DestroySceneObjects(Scene& scene) {
    // Hooks may add new roots on the way, so this repeats until the list is empty.
    while (!scene._roots.empty()) {
        GameObject* root = scene._roots.front();
        if (root->_destroying) {
            // This root's DestroyTree is running further up the stack. A second call would return
            // without unlinking it, and the loop would never end.
            scene._roots.erase(scene._roots.begin());
            continue;
        }
        DestroyTree(root);
    }
}

void World::DestroyAll() {
    DestroySceneObjects(*_activeScene);
    for (auto& load : _loads) {
        // A load that is not built yet has no scene.
        if (load.scene)
            DestroySceneObjects(*load.scene);
    }
    DestroySceneObjects(*_keptScene);
    _destroyQueue.clear();
    Compact();
}

// ---- frame ------------------------------------------------------------------------------

void World::RunUpdate() {
    // Start hooks that enable further components fill the now separate _pendingStart, so those
    // start in the next RunUpdate.
    _startBuffer.swap(_pendingStart);
    for (std::size_t i = 0; i < _startBuffer.size(); ++i) {
        Component* c = _startBuffer[i];
        if (c == nullptr)
            continue;
        c->_inStartQueue = false;
        // One disabled while waiting is dropped here; enabling it again queues it anew.
        if (c->_started || !c->_enabledInHierarchy)
            continue;
        c->_started = true;
        CallHook(c, &Component::Start, "Start");
    }
    _startBuffer.clear();
    // Fixed before the loop, so components added by an Update hook wait for the next pass. Slots
    // do not shift, as removal only nulls them.
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_started && c->_enabledInHierarchy) {
            CallListed(i, &Component::Update, "Update");
        }
    }
}

void World::RunLateUpdate() {
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_started && c->_enabledInHierarchy) {
            CallListed(i, &Component::LateUpdate, "LateUpdate");
        }
    }
}

void World::CallListed(std::size_t index, void (Component::*hook)(), const char* name) {
    // The hot path takes no handle: a component destroyed by its own hook leaves a null
    // entry at `index` (the list is compacted only at the end of the frame).
    Component* c = _behaviours[index];
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        // Reads the slot again, because `c` may point to a deleted component by now.
        Component* alive = _behaviours[index];
        Log::Exception(
            std::string("[ Loop ] ") + name + " of " +
            (alive ? TypeName(*alive) + " on '" + alive->Name() + "'" : "a destroyed component") +
            " failed: " + e.what());
    } catch (...) {
        Log::Exception(std::string("[ Loop ] ") + name + " failed: unknown exception");
    }
}

void World::DispatchPause(bool paused) {
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        // Unlike Update, this does not ask for _started, so an enabled component can hear of a
        // pause before its Start.
        if (c != nullptr && c->_enabledInHierarchy) {
            Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

void World::DispatchFocus(bool focused) {
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_enabledInHierarchy) {
            Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
        }
    }
}

void World::DispatchQuit() {
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_enabledInHierarchy) {
            Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

// ---- scenes -----------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [key, value] : _builders) {
        // Registering a name again replaces its builder.
        if (key == name) {
            value = std::move(builder);
            return;
        }
    }
    _builders.emplace_back(std::move(name), std::move(builder));
}

bool World::IsRegistered(std::string_view name) const {
    return std::any_of(_builders.begin(), _builders.end(),
                       [&](auto& entry) { return entry.first == name; });
}

AsyncOperation World::LoadScene(std::string name, std::int64_t frame) {
    auto state = std::make_shared<AsyncOperation::State>();
    auto it = std::find_if(_builders.begin(), _builders.end(),
                           [&](auto& entry) { return entry.first == name; });
    if (it == _builders.end()) {
        state->error = "Scene '" + name + "' is not registered";
        Log::Error("[ SceneManager ] " + state->error);
        // An unknown name gives an operation that is already done and carries the error; nothing
        // is queued.
        state->done = true;
        return AsyncOperation(state);
    }
    PendingLoad load;
    load.name = std::move(name);
    // Copied, so registering the name again later does not alter this request.
    load.builder = it->second;
    load.op = state;
    load.requestFrame = frame;
    _loads.push_back(std::move(load));
    return AsyncOperation(state);
}

void World::RunSceneStep(std::int64_t frame) {
    if (_loads.empty())
        return;
    // Only the oldest load advances. While it waits for permission to activate, the loads behind
    // it wait too.
    PendingLoad& load = _loads.front();
    if (!load.built) {
        // A request from frame 10 is passed over in frame 10 and built in frame 11 at the
        // earliest.
        if (load.requestFrame >= frame)
            return;  // never in the frame that asked
        load.scene = std::make_unique<Scene>(load.name);
        _buildTarget = load.scene.get();
        try {
            Detail::WiringScope wiring(load.scene.get());
            load.builder(*load.scene);
        } catch (const std::exception& e) {
            Log::Exception("[ SceneManager ] Building '" + load.name + "' failed: " + e.what());
        } catch (...) {
            Log::Exception("[ SceneManager ] Building '" + load.name + "' failed");
        }
        _buildTarget = nullptr;
        // Also set after a builder threw, so it is not run again; the scene goes on with whatever
        // was created.
        load.built = true;
        // Stays at 0.9 while activation is held back and reaches 1 after the swap.
        load.op->progress = 0.9f;
    }
    if (!load.op->allowSceneActivation)
        return;
    // Scene and operation are moved out and the entry popped before Swap, whose hooks may queue
    // loads themselves.
    std::unique_ptr<Scene> scene = std::move(load.scene);
    std::shared_ptr<AsyncOperation::State> op = std::move(load.op);
    _loads.pop_front();
    Swap(std::move(scene));
    op->progress = 1.0f;
    // Listeners hear of the scene after its roots were activated and before the operation
    // completes.
    _sceneLoaded.Raise(*_activeScene);
    op->Complete();
}

void World::Swap(std::unique_ptr<Scene> next) {
    // The old scene is destroyed while it is still the active one, so roots its hooks create land
    // in it and go too.
    DestroySceneObjects(*_activeScene);
    _activeScene = std::move(next);
    // Must precede the loop, since RefreshActive reads it for roots.
    _activeScene->_activated = true;
    for (auto& ref : Snapshot(_activeScene->_roots)) {
        GameObject* root = ref.Get();
        if (root != nullptr && root->_parent == nullptr)
            RefreshActive(root);
    }
}

}  // namespace Engine
