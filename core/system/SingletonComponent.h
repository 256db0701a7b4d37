// One process-wide engine component of type T: the manager hub, the game-flow manager and the
// application life-events component derive from it (class GameFlowManager : public
// SingletonComponent<GameFlowManager>).
//
// Instance() returns the component found or made earlier; else any live T in the loaded
// scenes; else a new object named with T's full type name ("Quillmoor.System.GameFlowManager")
// carrying a new T, kept across scene changes. Once any T is destroyed, or the application
// quits, the holder is spent: Instance() is null for the rest of the run, even if another T
// appears later. Main thread in practice; a lock guards the lazy creation.
#pragma once

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"

namespace Quillmoor::System {

template <typename T>
class SingletonComponent : public Engine::Component {
public:
    /// The single live T, found or created on demand; null once the holder is spent or when
    /// no engine loop runs.
    static T* Instance() {
        if (_destroyed.load())
            return nullptr;
        std::lock_guard lock(_lock);
        if (_destroyed.load())
            return nullptr;
        if (T* current = _instance.Get())
            return current;
        if (T* found = Engine::Object::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        Engine::GameObject* holder = Engine::GameObject::Create(FullTypeName());
        if (holder == nullptr)
            return nullptr;
        T* made = holder->AddComponent<T>();
        // Its Awake may already have spent the holder; then nothing is kept.
        if (_destroyed.load())
            return nullptr;
        _instance = made;
        Engine::Object::DontDestroyOnLoad(holder);
        return made;
    }

    /// False once a T was destroyed or the application quit.
    static bool IsAlive() { return !_destroyed.load(); }

    /// T's name with its namespaces, dot-separated: "Quillmoor.System.GameFlowManager".
    static std::string FullTypeName() { return Engine::DottedTypeName(typeid(T)); }

    /// For tests only: forgets the instance and the spent mark. The game never calls it.
    static void ResetForTesting() {
        std::lock_guard lock(_lock);
        _instance.Reset();
        _destroyed.store(false);
    }

    /// The holder's own quit handling: the instance is cleared and the holder spent. An
    /// override must call it first.
    void OnApplicationQuit() override { MarkDestroyed(); }

protected:
    SingletonComponent() = default;

    /// Any T being destroyed spends the holder, not only the stored one.
    void OnDestroy() override { MarkDestroyed(); }

private:
    static void MarkDestroyed() {
        std::lock_guard lock(_lock);
        _instance.Reset();
        _destroyed.store(true);
    }

    static inline std::atomic<bool> _destroyed{false};
    static inline Engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace Quillmoor::System
