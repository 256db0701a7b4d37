/*
 * Keeps three file-wide statics, shared by every hub instance: the listed classes, the filed
 * managers and a run-once flag. Initialize turns each listed class into a child object with its
 * manager and files it by name, and StartUpManagers then works through a sorted copy of what was
 * filed. Lookups read the filed list, so a manager can be found before its own StartUp has run.
 */
#include "core/system/ManagerHub.h"

#include <algorithm>

#include "core/system/Debug.h"
#include "engine/Log.h"

namespace Quillmoor::System {
namespace {

// The handle, unlike a raw pointer, reads as null once the manager is destroyed.
struct Filed {
    std::string name;
    Engine::Ref<Manager> manager;
};

std::vector<ManagerHub::ManagerType>& Types() {
    static std::vector<ManagerHub::ManagerType> types;
    return types;
}

// Filled once by Initialize and kept for the whole run.
std::vector<Filed>& Dict() {
    static std::vector<Filed> dict;
    return dict;
}

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

bool ManagerHub::AddManagerType(ManagerType type) {
    for (const ManagerType& listed : Types()) {
        if (listed.name == type.name) {
            Engine::Log::Error("[Manager] '" + type.name + "' is registered twice");
            return false;
        }
    }
    Types().push_back(std::move(type));
    return true;
}

const std::vector<ManagerHub::ManagerType>& ManagerHub::RegisteredManagerTypes() {
    return Types();
}

Manager* ManagerHub::CreateManager(const ManagerType& type, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(type.name, parent);
    if (object == nullptr) {
        Engine::Log::Error("[Manager] no world to make '" + type.name + "' in");
        return nullptr;
    }
    Manager* manager = type.make ? type.make(*object) : nullptr;
    if (manager == nullptr)
        Engine::Log::Error("[Manager] '" + type.name + "' made no manager");
    return manager;
}

Engine::Task<void> ManagerHub::Initialize() {
    if (Initialized()) {
        Engine::Log::Warning("[Manager] the hub is already initialized");
        co_return;
    }
    // Set before the first await, so a second call made while managers are still starting returns
    // at once with a warning; it does not wait for them. A faulted StartUp leaves it set.
    Initialized() = true;
    for (const ManagerType& type : Types()) {
        // A class whose creation failed is not filed, so its getter logs a miss and returns null
        // while the others still start.
        if (Manager* manager = CreateManager(type, gameObject()))
            Dict().push_back({type.name, manager});
    }
    // A named task: GCC 12 may destroy a temporary of a co_await operand twice.
    Engine::Task<void> startUp = StartUpManagers();
    co_await startUp;
}

Engine::Task<void> ManagerHub::StartUpManagers() {
    // Sorting a copy leaves the filed list in registration order, which ManagerDict reports and
    // FindManagerImplementing searches.
    std::vector<Filed> order = Dict();
    std::stable_sort(order.begin(), order.end(), [](const Filed& a, const Filed& b) {
        Manager* x = a.manager.Get();
        Manager* y = b.manager.Get();
        // Destroyed managers sort last, and two of them compare equal, which keeps the ordering
        // valid for the sort. Equal priorities stay in filing order because the sort is stable.
        if (x == nullptr || y == nullptr)
            return x != nullptr;
        return x->Priority() < y->Priority();
    });
    for (const Filed& filed : order) {
        Manager* manager = filed.manager.Get();
        if (manager == nullptr) {
            Engine::Log::Error("[Manager] " + filed.name + " was destroyed before its start-up");
            continue;
        }
        Engine::Task<void> startUp = manager->StartUp();
        co_await startUp;
        // The manager may have died while its start-up ran; the handle says so.
        if (Manager* started = filed.manager.Get()) {
            started->SetIsReady(true);
            Debug::Log("[Manager] " + filed.name + " is Ready", Engine::Color{0, 1, 0, 1});
        }
    }
}

// Null means either never filed or destroyed since; GetManager logs both as a miss. The match is
// on the exact class name, so asking for a base class does not find a derived manager.
Manager* ManagerHub::FindManager(std::string_view name) {
    for (const Filed& filed : Dict()) {
        if (filed.name == name)
            return filed.manager.Get();
    }
    return nullptr;
}

void ManagerHub::LogMissing(const std::string& name) {
    // Callers go on with null, so the miss must be seen even with the game's log off.
    Engine::Log::Error("'" + name + "'를 찾을 수 없습니다.");
}

// A destroyed manager is still listed, with a null pointer; callers must check for it.
std::vector<std::pair<std::string, Manager*>> ManagerHub::ManagerDict() {
    std::vector<std::pair<std::string, Manager*>> out;
    for (const Filed& filed : Dict())
        out.emplace_back(filed.name, filed.manager.Get());
    return out;
}

std::string ManagerHub::AudioMixerKey() {
    ManagerHub* hub = Instance();
    return hub != nullptr ? hub->audioMixerKey : std::string();
}

std::string ManagerHub::SceneDataBaseKey() {
    ManagerHub* hub = Instance();
    return hub != nullptr ? hub->sceneDataBaseKey : std::string();
}

std::string ManagerHub::AtlasDataBaseKey() {
    ManagerHub* hub = Instance();
    return hub != nullptr ? hub->atlasDataBaseKey : std::string();
}

void ManagerHub::ResetRegistryForTesting() {
    Types().clear();
    Dict().clear();
    Initialized() = false;
}

}  // namespace Quillmoor::System
