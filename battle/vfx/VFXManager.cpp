#include "battle/vfx/VFXManager.h"

namespace Quillmoor::System {

VFXManager::VFXManager() = default;

VFXManager::~VFXManager() = default;

Engine::Task<void> VFXManager::StartUp() {
    co_return;
}

VFXManager::ParticleSystem* VFXManager::CreateVFX(std::string_view, Engine::Transform*,
                                                  Engine::Vector2, float) {
    return nullptr;
}

VFXManager::ParticleSystem* VFXManager::CreateVFX(std::string_view, Engine::Vector2,
                                                  Engine::Transform*, Engine::Vector3) {
    return nullptr;
}

VFXManager::ParticleSystem* VFXManager::GetVFXInPool(std::string_view) {
    return nullptr;
}

VFXManager::ParticleSystem* VFXManager::CreateNewVFX(std::string_view, Engine::Transform*,
                                                     Engine::Vector2, float) {
    return nullptr;
}

Engine::Task<void> VFXManager::SetPoolAsDuration(std::string, Engine::Ref<ParticleSystem>) {
    co_return;
}

void VFXManager::SetPoolImmediatly(std::string_view, ParticleSystem*) {}

Engine::Task<void> VFXManager::PreloadVFX(const std::any&) {
    co_return;
}

void VFXManager::PreLoadVFXInternal(std::string_view) {}

Engine::Task<void> VFXManager::DestroyAllVFXs(std::string, std::string) {
    co_return;
}

}  // namespace Quillmoor::System
