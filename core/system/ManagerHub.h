// The game's service registry: one component, made from the "ManagerHub" template at boot and
// kept across scenes. The composition root lists the manager classes (RegisterManager); at
// Initialize the hub makes one child object per class with that manager on it, files it by
// its simple class name and starts the managers one at a time in ascending priority, each
// StartUp awaited before the next begins. Game code then reaches a manager through one
// static getter:
//
//   ManagerHub::RegisterManager<DataManager>();           // composition root, before the boot
//   co_await ManagerHub::Instance()->Initialize();
//   int gold = ManagerHub::Save()->Gold().Value();
//
// A getter for a class that is not registered logs "'<name>'를 찾을 수 없습니다." and returns null.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/system/ITutorialProgress.h"
#include "core/system/Manager.h"
#include "core/system/ManagerTypeName.h"
#include "core/system/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace Quillmoor::System {

// The nine managers; each getter needs the manager's own header where it is called.
class DataManager;
class AtlasManager;
class SaveManager;
class SceneManager;
class SoundManager;
class UIManager;
class VFXManager;
class LocalizeManager;
class TutorialManager;

class ManagerHub final : public SingletonComponent<ManagerHub> {
public:
    /// Adds a manager to the hub: `make` puts it on the object the hub made for it.
    using ManagerFactory = std::function<Manager*(Engine::GameObject& object)>;
    struct ManagerType {
        std::string name;
        ManagerFactory make;
    };

    /// Asset key of the audio mixer, read by the sound manager.
    std::string audioMixerKey;
    /// Asset key of the scene database, read by the scene manager.
    std::string sceneDataBaseKey;
    /// Asset key of the atlas database, read by the atlas manager.
    std::string atlasDataBaseKey;

    /// Lists a manager class for Initialize, made with its parameterless constructor. A class
    /// name listed twice is refused: false, and an error in the log.
    template <typename T>
    static bool RegisterManager() {
        return RegisterManager<T>(
            [](Engine::GameObject& object) -> Manager* { return object.AddComponent<T>(); });
    }
    /// The same with a factory of its own (a manager that needs constructor arguments).
    template <typename T>
    static bool RegisterManager(ManagerFactory make) {
        static_assert(std::is_base_of_v<Manager, T>, "only managers go into the hub");
        return AddManagerType({SimpleTypeName<T>(), std::move(make)});
    }
    /// The listed classes, in the order they were registered.
    static const std::vector<ManagerType>& RegisteredManagerTypes();

    /// Makes every listed manager (once) and then awaits StartUpManagers. Valid from then on:
    /// every getter; while it runs, a manager may use only managers of a lower priority.
    Engine::Task<void> Initialize();
    /// Starts the filed managers by ascending priority, one after another; each is marked
    /// ready and logged "[Manager] <name> is Ready" when its StartUp has finished. A manager
    /// whose StartUp faults ends the loop there, and the fault goes to the caller.
    Engine::Task<void> StartUpManagers();
    /// A new object named `type.name` under `parent` carrying the manager; null (and an error
    /// in the log) when the factory made nothing.
    static Manager* CreateManager(const ManagerType& type, Engine::GameObject* parent);

    /// The filed manager of class T, or null after logging the miss.
    template <typename T>
    static T* GetManager() {
        const std::string name = SimpleTypeName<T>();
        if (Manager* manager = FindManager(name)) {
            if (T* typed = dynamic_cast<T*>(manager))
                return typed;
        }
        LogMissing(name);
        return nullptr;
    }

    // The getters of the nine managers (the template parameter only defers the look-up to the
    // caller, who has the manager's header).
    template <typename T = DataManager>
    static T* Data() {
        return GetManager<T>();
    }
    template <typename T = AtlasManager>
    static T* Atlas() {
        return GetManager<T>();
    }
    template <typename T = SaveManager>
    static T* Save() {
        return GetManager<T>();
    }
    template <typename T = SceneManager>
    static T* Scene() {
        return GetManager<T>();
    }
    template <typename T = SoundManager>
    static T* Sound() {
        return GetManager<T>();
    }
    template <typename T = UIManager>
    static T* UI() {
        return GetManager<T>();
    }
    template <typename T = VFXManager>
    static T* VFX() {
        return GetManager<T>();
    }
    template <typename T = LocalizeManager>
    static T* Local() {
        return GetManager<T>();
    }
    /// The tutorial manager; only the lobby (its library) and the libraries above can name it.
    template <typename T = TutorialManager>
    static T* Tutorial() {
        return GetManager<T>();
    }
    /// The tutorial's progress as the core reads it, through the interface its manager
    /// implements; null after logging the miss.
    static ITutorialProgress* TutorialProgress() {
        return FindManagerImplementing<ITutorialProgress>();
    }

    /// The first filed manager that implements the interface I: how a lower library reaches a
    /// manager of an upper one. Null after logging the miss.
    template <typename I>
    static I* FindManagerImplementing() {
        for (const auto& [name, manager] : ManagerDict()) {
            if (I* found = dynamic_cast<I*>(manager))
                return found;
        }
        LogMissing(SimpleTypeName<I>());
        return nullptr;
    }

    /// The keys of the hub's single instance; empty when there is none.
    static std::string AudioMixerKey();
    static std::string SceneDataBaseKey();
    static std::string AtlasDataBaseKey();

    /// The filed managers by name, in the order they were filed.
    static std::vector<std::pair<std::string, Manager*>> ManagerDict();

    /// For tests only: forgets the filed managers and the listed classes.
    static void ResetRegistryForTesting();

private:
    static bool AddManagerType(ManagerType type);
    static Manager* FindManager(std::string_view name);
    static void LogMissing(const std::string& name);
};

}  // namespace Quillmoor::System
