// One process-wide instance of a plain class, made on first use. The start-up pools derive
// from it (class MinionPool : public Singleton<MinionPool>) and reach their state through
// Instance(). The instance is never destroyed: it may hold handles into the engine, which is
// gone by the time static destructors run.
#pragma once
#include <mutex>

namespace Quillmoor::System {

template <typename T>
class Singleton {
public:
    /// The single T, created with its parameterless constructor on the first call. Never null.
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (_instance == nullptr)
            _instance = new T();
        return *_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* _instance = nullptr;
    static inline std::mutex _lock;
};

}  // namespace Quillmoor::System
