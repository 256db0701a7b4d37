/*
 * Creates objects from the main asset catalogue by key and gives them back. A key is checked
 * before anything is made, so a rejected one ends in a log line and null, and each new object is
 * named after its key.
 */
#include "core/util/AddressableUtil.h"

namespace Quillmoor::Common {

bool AddressableUtil::IsValidKey(std::string_view key) {
    return Engine::Assets::Main().IsValidKey(key);
}

// For example, "UI/Slot_Fade" gives "UI/Slot_Fade (Addressable Clone)".
std::string AddressableUtil::CloneName(std::string_view key) {
    return std::string(key) + " (Addressable Clone)";
}

// Logs each key the catalogue rejects, so a caller need only stop on false.
bool AddressableUtil::CheckKey(std::string_view key) {
    if (IsValidKey(key))
        return true;
    Quillmoor::Debug::LogError("Addressable key is null : " + std::string(key));
    return false;
}

// A null parent makes the object without one. The rotation is used only together with a position;
// when the position is null, rotationZ is ignored.
Engine::GameObject* AddressableUtil::InstantiateObject(std::string_view key,
                                                       Engine::Transform* parent,
                                                       const Engine::Vector3* position,
                                                       float rotationZ) {
    if (!CheckKey(key))
        return nullptr;
    Engine::GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    auto made = position != nullptr
                    ? Engine::Assets::Main().Instantiate(key, parentObject, *position, rotationZ)
                    : Engine::Assets::Main().Instantiate(key, parentObject);
    // Covers both a failed result and a successful one that holds no object.
    if (!made || !*made)
        return nullptr;  // the catalogue has logged why
    Engine::GameObject* instance = made->Get();
    instance->SetName(CloneName(key));
    return instance;
}

void AddressableUtil::Release(Engine::GameObject* instance) {
    if (instance == nullptr)
        return;
    // An instance the catalogue does not release is destroyed directly, so objects made some other
    // way can be passed here too.
    if (!Engine::Assets::Main().Release(instance))
        Engine::Object::Destroy(instance);
}

// Only writes the message; the release it mentions is the caller's job.
void AddressableUtil::LogMissingComponent(std::string_view key, const std::string& typeName) {
    Quillmoor::Debug::LogError(CloneName(key) + " has no " + typeName +
                               "; the instance is released");
}

}  // namespace Quillmoor::Common
