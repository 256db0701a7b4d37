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
#pragma once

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

}  // namespace Tamsel::Network
