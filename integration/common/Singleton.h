// The network library's process-wide holders.
//
// Singleton<T>: one T per process, made at the first read of Instance() and never released.
// The event and notice handlers and the per-battle managers derive from it; a class that
// needs fresh state (each battle, say) resets itself, the holder never does.
//
//   class EventHandler : public Tamsel::Network::Singleton<EventHandler> { ... };
//   EventHandler::Instance().Register(...);
//
// The first read may happen on a hub thread; the function-local static makes the one-time
// creation safe across threads. The instance is never destroyed (it may hold engine handles
// that die before static destructors run).
//
// SingletonObj<T>: one engine component, found in the loaded scenes or created on an object
// named with T's full type name ("Tamsel.Network.Integration.IntegrationChannelProvider"),
// kept across scene loads either way. Only a component it created itself gets Init(). If the
// engine destroys it, the next read finds or creates another. Main thread only; no lock.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"

namespace Tamsel::Network {

template <typename T>
class Singleton {
public:
    /// The single T; its Init() has run once before the first read returns.
    static T& Instance() {
        static T* const instance = Create();
        return *instance;
    }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;

    /// Called once on the new instance, after T is fully constructed.
    virtual void Init() {}
    /// Hook for derived classes; the holder never calls it.
    virtual void Release() {}

private:
    static T* Create() {
        T* instance = new T();
        static_cast<Singleton*>(instance)->Init();
        return instance;
    }
};

template <typename T>
class SingletonObj : public Engine::Component {
public:
    /// The live T, found or created on demand; null only when no engine loop runs.
    static T* Instance() {
        if (_instance.Get() == nullptr) {
            _instance = Engine::Object::FindObjectOfType<T>();
            if (_instance.Get() == nullptr) {
                Engine::GameObject* holder = Engine::GameObject::Create(FullTypeName());
                if (holder == nullptr)
                    return nullptr;
                T* made = holder->AddComponent<T>();
                _instance = made;
                static_cast<SingletonObj*>(made)->Init();
            }
        }
        T* instance = _instance.Get();
        if (instance != nullptr)
            Engine::Object::DontDestroyOnLoad(instance->gameObject());
        return instance;
    }

    /// T's name with its namespaces, dot-separated.
    static std::string FullTypeName() { return Engine::DottedTypeName(typeid(T)); }

protected:
    SingletonObj() = default;

    /// Called once on a component that Instance() created.
    virtual void Init() {}

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Tamsel::Network
