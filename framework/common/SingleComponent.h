// The framework's single component of type T: found among the loaded objects, or made on an
// object named "<T's full type name> (Singleton)"; either way kept across scene loads. Once
// that object is destroyed the instance counts as absent, and the next read finds or makes a
// fresh one. T names itself with `static constexpr std::string_view FULL_TYPE_NAME`. Without a
// running engine loop there is no scene to hold it: the read logs an error and answers null.
//
//   class AdsManager final : public SingleComponent<AdsManager> {
//   public:
//       static constexpr std::string_view FULL_TYPE_NAME = "TamselFramework.Ads.AdsManager";
//   };
//   if (AdsManager* ads = AdsManager::Instance()) ads->Initialize(false);
#pragma once
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace TamselFramework::Common {

template <typename T>
class SingleComponent : public Engine::Component {
public:
    /// The one component; null (logged) only when no engine loop runs. Main thread (it
    /// touches the scene).
    static T* Instance() {
        // Recursive: T's Awake, run while it is added, may ask for the instance again.
        std::lock_guard lock(OBJ_Lock);
        if (T* present = _instance.Get())
            return present;
        T* found = Engine::FindObjectOfType<T>();
        if (found == nullptr) {
            auto* object =
                Engine::GameObject::Create(std::string(T::FULL_TYPE_NAME) + " (Singleton)");
            if (object == nullptr)
                return nullptr;  // no engine loop; the engine has logged it, naming the object
            found = object->template AddComponent<T>();
        }
        Engine::DontDestroyOnLoad(found->gameObject());
        _instance = found;
        return found;
    }

    /// Whether an instance is alive now, without finding or making one.
    static bool HasInstance() {
        std::lock_guard lock(OBJ_Lock);
        return _instance.IsAlive();
    }

protected:
    SingleComponent() = default;

private:
    static inline std::recursive_mutex OBJ_Lock;
    static inline Engine::Ref<T> _instance;
};

}  // namespace TamselFramework::Common
