// The game's synchronous use of the asset catalogue: check a key, instantiate a template and
// take a component of the instance, load an asset, release either. A key the catalogue does
// not list logs "Addressable key is null : <key>" and yields null.
//
//   auto* slot = AddressableUtil::Instantiate<LevelSlot>("UI/Slot_Level", grid->transform());
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include "core/system/Debug.h"
#include "core/system/ManagerTypeName.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Vector3.h"

namespace Quillmoor::Common {

class AddressableUtil {
public:
    static bool IsValidKey(std::string_view key);

    /// A new instance of `key` under `parent` (null: a root of the active scene), named
    /// "<key> (Addressable Clone)", and its T. An instance without a T is released again.
    template <typename T>
    static T* Instantiate(std::string_view key, Engine::Transform* parent) {
        return Typed<T>(InstantiateObject(key, parent, nullptr, 0.0f), key);
    }
    /// The same, placed at a world position and z rotation (degrees).
    template <typename T>
    static T* Instantiate(std::string_view key, Engine::Transform* parent, Engine::Vector3 position,
                          float rotationZ) {
        return Typed<T>(InstantiateObject(key, parent, &position, rotationZ), key);
    }

    /// The loaded asset (one counted use), or null.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(std::string_view key) {
        if (!CheckKey(key))
            return nullptr;
        auto loaded = Engine::Assets::Main().LoadAsset<T>(key);
        if (!loaded)
            return nullptr;  // the catalogue has logged why
        return *loaded;
    }

    /// Destroys an instance the catalogue made.
    static void Release(Engine::GameObject* instance);
    /// Gives back one use of a loaded asset.
    template <typename T>
    static void Release(const std::shared_ptr<T>& asset) {
        if (asset)
            Engine::Assets::Main().Release(asset);
    }

    static std::string CloneName(std::string_view key);

private:
    static bool CheckKey(std::string_view key);
    static Engine::GameObject* InstantiateObject(std::string_view key, Engine::Transform* parent,
                                                 const Engine::Vector3* position, float rotationZ);
    static void LogMissingComponent(std::string_view key, const std::string& typeName);

    template <typename T>
    static T* Typed(Engine::GameObject* instance, std::string_view key) {
        if (instance == nullptr)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return instance;
        } else {
            if (T* component = instance->GetComponent<T>())
                return component;
            LogMissingComponent(key, System::SimpleTypeName<T>());
            Release(instance);
            return nullptr;
        }
    }
};

}  // namespace Quillmoor::Common
