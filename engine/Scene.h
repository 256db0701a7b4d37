// A set of root game objects that load and unload together. There is always one active
// scene; kept objects live in the "DontDestroyOnLoad" scene; a scene being loaded is built
// inactive and activated when it replaces the active one (see SceneManager).
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// Root objects in sibling order.
    const std::vector<GameObject*>& Roots() const { return _roots; }
    std::vector<GameObject*> GetRootGameObjects() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    /// False while it is still being built; its objects are inactive until then.
    bool IsLoaded() const { return _activated; }

private:
    friend class World;

    std::string _name;
    std::vector<GameObject*> _roots;
    bool _activated = false;
};

}  // namespace Engine
