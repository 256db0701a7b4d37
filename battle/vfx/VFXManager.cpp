/*
 * Plays particle effects by key and keeps them for reuse in one pool per key. CreateVFX takes a
 * stopped effect from the key's pool or instantiates one, places it and starts it, then runs a
 * wait in _waits that deactivates it once it has stopped. StartUp ties the pools to scene changes:
 * they are dropped when a change starts and set up again after the load. Without StartUp effects
 * still play, but no scene change clears the pools.
 */
#include "battle/vfx/VFXManager.h"

#include <utility>

#include "core/scene/SceneLoader.h"
#include "core/scene/SceneManager.h"
#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/Await.h"
#include "engine/GameObject.h"

namespace Quillmoor::System {

namespace {

// Both forms of "no effect" end CreateVFX before it makes a pool or logs an error.
bool IsNoEffect(std::string_view key) {
    return key.empty() || key == "0";
}

// An effect can play where it stands: its parent tree is switched on (or it has none).
bool CanPlay(const Engine::ParticleSystem& particle) {
    // Asks the parent, not the effect itself: a parked effect is inactive, so testing its own
    // state would reject every effect that is ready for reuse.
    const Engine::GameObject* parent = particle.gameObject()->Parent();
    return parent == nullptr || parent->ActiveInHierarchy();
}

}  // namespace

VFXManager::VFXManager() = default;

VFXManager::~VFXManager() {
    // An id of 0 means StartUp has not registered that task, so there is nothing to remove.
    if (_startTaskId != 0)
        SceneLoader::RemoveOnStartChangeScene(_startTaskId);
    if (_loadedTaskId != 0)
        SceneManager::RemoveOnSceneLoadedDone(_loadedTaskId);
}

Engine::Task<void> VFXManager::StartUp() {
    // Bound through a handle: a destroyed manager's tasks are skipped (the destructor also
    // removes them).
    Engine::Ref<VFXManager> self = this;
    _startTaskId = SceneLoader::AddOnStartChangeScene(
        [self](std::string prev, std::string next) -> Engine::Task<void> {
            if (VFXManager* vfx = self.Get())
                return vfx->DestroyAllVFXs(std::move(prev), std::move(next));
            return Engine::CompletedTask();
        });
    _loadedTaskId = SceneManager::AddOnSceneLoadedDone([self](const std::any& data) {
        if (VFXManager* vfx = self.Get())
            return vfx->PreloadVFX(data);
        return Engine::CompletedTask();
    });
    co_return;
}

VFXManager::ParticleSystem* VFXManager::CreateVFX(std::string_view vfxKey,
                                                  Engine::Transform* parent,
                                                  Engine::Vector2 position, float rotationZ) {
    if (IsNoEffect(vfxKey))
        return nullptr;
    // A key that cannot be instantiated keeps this empty pool and is tried again on the next call.
    _vfxPools.try_emplace(std::string(vfxKey));
    ParticleSystem* effect = GetVFXInPool(vfxKey);
    if (effect == nullptr)
        effect = CreateNewVFX(vfxKey, parent, position, rotationZ);
    if (effect == nullptr) {
        Debug::LogError("[Error] VFXManager.CreateVFX: " + std::string(vfxKey) + " is null");
        return nullptr;
    }
    // A reused effect still stands where it last played, so it is placed before it is started.
    Engine::Transform* transform = effect->transform();
    transform->SetPosition({position.x, position.y, 0.0f});
    transform->SetRotationZ(rotationZ);
    Engine::GameObject* object = effect->gameObject();
    if (object->ActiveSelf()) {
        // Stopped but not yet parked this frame: played again in place.
        effect->Play();
    } else {
        object->SetActive(true);
    }
    // Runs after the effect was started: a wait that found it stopped would deactivate it at once.
    // The key is copied because the wait outlives the caller's string_view.
    _waits.Run(SetPoolAsDuration(std::string(vfxKey), Engine::Ref<ParticleSystem>::Wired(effect)));
    return effect;
}

VFXManager::ParticleSystem* VFXManager::CreateVFX(std::string_view vfxKey, Engine::Vector2 size,
                                                  Engine::Transform* parent,
                                                  Engine::Vector3 position) {
    if (IsNoEffect(vfxKey))
        return nullptr;
    // The z of the position is dropped. Size (2, 3) at (1, 4, 9) gives position (1, 4, 0) and
    // scale (2, 3, 1).
    ParticleSystem* effect = CreateVFX(vfxKey, parent, position.XY(), 0.0f);
    if (effect != nullptr)
        effect->transform()->SetLocalScale({size.x, size.y, 1.0f});
    return effect;
}

VFXManager::ParticleSystem* VFXManager::GetVFXInPool(std::string_view vfxID) {
    auto pool = _vfxPools.find(vfxID);
    if (pool == _vfxPools.end())
        return nullptr;
    // Destroyed effects go first, so the loop below can use each entry without a null check.
    std::erase_if(pool->second, [](const Engine::Ref<ParticleSystem>& p) { return !p.IsAlive(); });
    // Two plays of one key in the same frame need two effects: the first is still playing, is
    // passed over here, and CreateVFX adds a second to the pool.
    for (const auto& entry : pool->second) {
        ParticleSystem* particle = entry.Get();
        if (!particle->IsPlaying() && CanPlay(*particle))
            return particle;
    }
    return nullptr;
}

VFXManager::ParticleSystem* VFXManager::CreateNewVFX(std::string_view vfxID,
                                                     Engine::Transform* parent,
                                                     Engine::Vector2 position, float rotationZ) {
    auto* effect = Common::AddressableUtil::Instantiate<ParticleSystem>(
        vfxID, parent, Engine::Vector3{position.x, position.y, 0.0f}, rotationZ);
    if (effect != nullptr)
        _vfxPools[std::string(vfxID)].push_back(Engine::Ref<ParticleSystem>::Wired(effect));
    return effect;
}

Engine::Task<void> VFXManager::SetPoolAsDuration(std::string vfxID,
                                                 Engine::Ref<ParticleSystem> particle) {
    // IsAlive is asked again after every frame, before the handle is used, since the effect can be
    // destroyed with its parent during the wait.
    while (particle.IsAlive() && particle->IsPlaying())
        co_await Engine::NextFrame();
    ParticleSystem* effect = particle.Get();
    if (effect == nullptr || _vfxPools.find(vfxID) == _vfxPools.end())
        co_return;
    // Played again meanwhile (reused while it had just stopped): that play's wait parks it.
    if (!effect->IsPlaying())
        effect->gameObject()->SetActive(false);
}

void VFXManager::SetPoolImmediatly(std::string_view vfxID, ParticleSystem* particle) {
    if (particle == nullptr)
        return;
    // Makes the pool if the key has none. Duplicates are not checked, so pass an effect that is
    // not listed yet.
    _vfxPools[std::string(vfxID)].push_back(Engine::Ref<ParticleSystem>::Wired(particle));
    particle->gameObject()->SetActive(false);
}

Engine::Task<void> VFXManager::PreloadVFX(const std::any&) {
    for (const std::string& key : Engine::Assets::Main().KeysWithLabel(VFX_LABEL))
        _vfxPools.try_emplace(key);
    PreLoadVFXInternal(TOUCH_EFFECT_KEY);
    co_return;
}

void VFXManager::PreLoadVFXInternal(std::string_view vfxID) {
    auto* object = Common::AddressableUtil::Instantiate<Engine::GameObject>(vfxID, nullptr);
    if (object == nullptr)
        return;  // the asset utility has logged the key
    // An object without a particle system cannot be pooled, so it is released instead of staying
    // in the scene.
    if (auto* particle = object->GetComponent<ParticleSystem>()) {
        SetPoolImmediatly(vfxID, particle);
        return;
    }
    Common::AddressableUtil::Release(object);
}

Engine::Task<void> VFXManager::DestroyAllVFXs(std::string, std::string) {
    for (auto it = _vfxList.rbegin(); it != _vfxList.rend(); ++it) {
        if (ParticleSystem* particle = it->Get())
            Common::AddressableUtil::Release(particle->gameObject());
    }
    _vfxList.clear();
    // A wait that ends while its key has no pool leaves its effect as it is.
    _vfxPools.clear();
    co_return;
}

}  // namespace Quillmoor::System
