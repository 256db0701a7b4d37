// The effects manager on the manager hub (priority VFX, 6): plays particle effects by asset
// key, reusing a stopped effect of the key before making a new one, and keeps its pools per
// scene: they are dropped when a scene change starts (the effects go with the old scene) and
// the "vfx" label's keys are listed again once the next scene has loaded.
//
//   ManagerHub::VFX()->CreateVFX("VFX_Die", nullptr, unit->Position(), 0.0f);
//
// It lives in the battle library; the hub only forward-declares it (its VFX() getter is a
// template resolved where this header is included), and the battle's registration lists it.
// A reused effect keeps the parent it was made under; only a new one is placed under `parent`.
// The pools hold their effects wired, so an effect under a unit that went back to its pool is
// still theirs; one destroyed with its parent leaves its pool. Main thread only.
#pragma once
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/system/Manager.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/fx/ParticleSystem.h"

namespace Quillmoor::System {

class VFXManager final : public Manager {
public:
    using ParticleSystem = Engine::ParticleSystem;
    using VFXPool = std::vector<Engine::Ref<ParticleSystem>>;

    /// The label whose keys are effects.
    static constexpr const char* VFX_LABEL = "vfx";
    /// Instantiated and parked at every scene load.
    static constexpr const char* TOUCH_EFFECT_KEY = "VFX_TouchEffect";

    VFXManager();
    ~VFXManager() override;

    ManagerPriority Priority() const override { return ManagerPriority::VFX; }
    /// Registers DestroyAllVFXs as a scene-change start task and PreloadVFX as a loaded-done
    /// task; completes at once.
    Engine::Task<void> StartUp() override;

    /// Null for an empty key or "0". Else a stopped effect of the key, or a new one, placed at
    /// (x, y, 0) with the rotation (degrees about z), played, and parked again when it stops.
    /// Null, with "[Error] VFXManager.CreateVFX: <key> is null", when none could be made.
    ParticleSystem* CreateVFX(std::string_view vfxKey, Engine::Transform* parent,
                              Engine::Vector2 position, float rotationZ);
    /// The same at position (x, y), no rotation, then local scale (size.x, size.y, 1).
    ParticleSystem* CreateVFX(std::string_view vfxKey, Engine::Vector2 size,
                              Engine::Transform* parent, Engine::Vector3 position);
    /// The first stopped effect of the key in list order; null when all play. Effects that
    /// were destroyed leave the list here; one under a switched-off parent (a parked unit)
    /// could not play and is passed over.
    ParticleSystem* GetVFXInPool(std::string_view vfxID);
    /// Instantiates the key under `parent` at (x, y, 0) and lists it.
    ParticleSystem* CreateNewVFX(std::string_view vfxID, Engine::Transform* parent,
                                 Engine::Vector2 position, float rotationZ);
    /// Waits, a frame at a time, until the effect is gone or stopped; then deactivates it if
    /// it still exists and the key still has a pool.
    Engine::Task<void> SetPoolAsDuration(std::string vfxID, Engine::Ref<ParticleSystem> particle);
    /// Lists a new effect and deactivates it.
    void SetPoolImmediatly(std::string_view vfxID, ParticleSystem* particle);
    /// After a scene has loaded: a pool for every key of the "vfx" label, and the touch effect
    /// made and parked.
    Engine::Task<void> PreloadVFX(const std::any& data);
    void PreLoadVFXInternal(std::string_view vfxID);
    /// When a scene change starts: releases the listed effects (last first) and drops the pools.
    Engine::Task<void> DestroyAllVFXs(std::string prevScene, std::string nextScene);

    const std::vector<Engine::Ref<ParticleSystem>>& VFXList() const { return _vfxList; }
    const std::map<std::string, VFXPool, std::less<>>& VFXPoolDic() const { return _vfxPools; }

private:
    std::vector<Engine::Ref<ParticleSystem>> _vfxList;
    std::map<std::string, VFXPool, std::less<>> _vfxPools;
    int _startTaskId = 0;
    int _loadedTaskId = 0;
    // The waits of playing effects; they end with the manager.
    Engine::Scope _waits;
};

}  // namespace Quillmoor::System
