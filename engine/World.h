// Everything that lives in a loop: the game objects in creation order, the behaviour list the
// frame walks, the deferred-destruction queue and the scenes. One World exists per Loop and is
// reached through the static API (GameObject::Create, Object::Destroy, SceneManager); the
// game rarely touches it directly.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Signal.h"

namespace Engine {

/// Builds a scene's objects; they are created inactive and come alive when the scene is
/// activated.
using SceneBuilder = std::function<void(Scene& scene)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    GameObject* Create(std::string name, GameObject* parent);
    void Destroy(Object* target);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(Object* target);

    /// Every live game object in creation order (entries may be null until the end of frame).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    std::size_t ObjectCount() const { return _objects.size() - _objectHoles; }

    // Frame steps, called by the loop.
    void RunSceneStep(std::int64_t frame);
    void RunUpdate();
    void RunLateUpdate();
    void RunDestruction();
    void DispatchPause(bool paused);
    void DispatchFocus(bool focused);
    void DispatchQuit();
    /// Destroys every object of every scene, children first.
    void DestroyAll();

    // Scenes.
    Scene& ActiveScene() { return *_activeScene; }
    Scene& KeptScene() { return *_keptScene; }
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    AsyncOperation LoadScene(std::string name, std::int64_t frame);
    Signal<Scene&>& SceneLoaded() { return _sceneLoaded; }

private:
    friend class GameObject;
    friend class Component;

    struct PendingLoad {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation::State> op;
        std::unique_ptr<Scene> scene;
        std::int64_t requestFrame = 0;
        bool built = false;
    };

    void RefreshActive(GameObject* go);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void SetEnabled(Component* c, bool enabled);
    void SetActive(GameObject* go, bool active);
    void SetParent(GameObject* go, GameObject* parent);
    void SetSiblingIndex(GameObject* go, int index);
    std::vector<GameObject*>& SiblingList(GameObject* go);
    void SetSceneRecursive(GameObject* go, Scene* scene);
    void AddBehaviour(Component* c);
    void RemoveBehaviour(Component* c);
    void QueueStart(Component* c);
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DestroySceneObjects(Scene& scene);
    void Swap(std::unique_ptr<Scene> next);
    void Compact();
    void CallHook(Component* c, void (Component::*hook)(), const char* name);
    void CallListed(std::size_t index, void (Component::*hook)(), const char* name);
    template <typename F>
    void Guarded(Component* c, const char* name, F&& f);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::size_t _objectHoles = 0;
    std::vector<Component*> _behaviours;
    std::size_t _behaviourHoles = 0;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _startBuffer;
    std::vector<Ref<Object>> _destroyQueue;  // wired: a pool's re-use does not cancel it

    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _keptScene;
    Scene* _buildTarget = nullptr;
    std::vector<std::pair<std::string, SceneBuilder>> _builders;
    std::deque<PendingLoad> _loads;
    Signal<Scene&> _sceneLoaded;
};

}  // namespace Engine
