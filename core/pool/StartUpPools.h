// The shapes of the start-up pools of the battle's frequent objects. Each pool is a start-up
// task and a single instance; its static operations work on that instance, which holds one
// template pool per class (pick-up views, damage numbers) or per template key (units,
// projectiles). The battle names the six pools over its own types (battle/pool/BattlePools.h):
//
//   class MinionPool final : public StringKeyedPool<MinionPool, Character::MinionBase> {};
//   auto* minion = MinionPool::Get(row.PrefabKey);
//   MinionPool::Release(minion);
//   MinionPool::ClearPool();   // at the battle's teardown
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "core/pool/KeyedPoolObject.h"
#include "core/pool/TemplatePool.h"
#include "core/system/IStartUpTask.h"
#include "core/system/ManagerTypeName.h"
#include "core/system/Singleton.h"

namespace Quillmoor::Pool {

/// The shared shape of the start-up pools.
template <typename Self>
class StartUpPoolTask : public System::IStartUpTask {
public:
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool done) override { _isDone = done; }
    System::StartUpPriority Priority() const override { return System::StartUpPriority::Default; }
    /// Gives the single instance a new empty registry.
    Engine::Task<void> StartUp() override {
        Self::Instance().ResetRegistry();
        co_return;
    }

private:
    bool _isDone = false;
};

/// Pools keyed by the pooled object's class; a new template pool's key is prefix + class name.
template <typename Self, typename T>
class ClassKeyedPool : public StartUpPoolTask<Self>, public System::Singleton<Self> {
public:
    template <typename U>
    static U* Get() {
        static_assert(std::is_base_of_v<T, U>);
        auto& pools = Self::Instance()._pool;
        auto& slot = pools[std::type_index(typeid(U))];
        if (!slot) {
            slot = std::make_unique<TemplatePool<T>>();
            slot->Bind(std::string(Self::KEY_PREFIX) + System::SimpleTypeName<U>(), nullptr,
                       PoolMode::Stack, TemplatePool<T>::DEFAULT_MAXCAPACITY);
        }
        return dynamic_cast<U*>(slot->Get());
    }

    /// Back to the pool of its class; a class never taken gets an unbound pool, which
    /// destroys it.
    static void Release(T* obj) {
        if (obj == nullptr)
            return;
        auto& slot = Self::Instance()._pool[std::type_index(typeid(*obj))];
        if (!slot)
            slot = std::make_unique<TemplatePool<T>>();
        slot->Release(obj);
    }

    static void ClearPool() {
        for (auto& [type, pool] : Self::Instance()._pool)
            pool->Clear();
    }

    /// The template pool of class U, or null.
    template <typename U>
    static TemplatePool<T>* Find() {
        auto& pools = Self::Instance()._pool;
        auto it = pools.find(std::type_index(typeid(U)));
        return it == pools.end() ? nullptr : it->second.get();
    }

    void ResetRegistry() { _pool.clear(); }

private:
    std::map<std::type_index, std::unique_ptr<TemplatePool<T>>> _pool;
};

/// Pools keyed by a template key, which is also the asset key.
template <typename Self, typename T>
class StringKeyedPool : public StartUpPoolTask<Self>, public System::Singleton<Self> {
    static_assert(std::is_base_of_v<InGame::KeyedPoolObject, T>,
                  "an object of a string-keyed pool names its key (KeyedPoolObject)");

public:
    static T* Get(const std::string& prefabKey) { return PoolOf(prefabKey).Get(); }

    /// Parked in the pool of its key (PoolKey: a unit's template key, a projectile's bullet
    /// effect key; else the key of the pool that made it), which is made and bound when
    /// missing, so an object that never came from a pool is parked under its key too. One
    /// without any key has no pool to go to: logged and destroyed.
    static void Release(T* obj) {
        if (obj == nullptr)
            return;
        std::string key = obj->PoolKey();
        if (key.empty()) {
            if (const auto* origin = obj->template GetComponent<PoolOrigin>())
                key = origin->Key();
        }
        if (key.empty()) {
            Quillmoor::Debug::LogError("[" + System::SimpleTypeName<Self>() + "] " + obj->Name() +
                                       " has no pool key; it is destroyed");
            Common::AddressableUtil::Release(obj->gameObject());
            return;
        }
        PoolOf(key).Release(obj);
    }

    static void ClearPool() {
        for (auto& [key, pool] : Self::Instance()._pools)
            pool->Clear();
    }

    static TemplatePool<T>* Find(const std::string& key) {
        auto& pools = Self::Instance()._pools;
        auto it = pools.find(key);
        return it == pools.end() ? nullptr : it->second.get();
    }

    void ResetRegistry() { _pools.clear(); }

protected:
    /// Empties the registry, destroying what each pool parked first (a pool whose next battle
    /// must start from nothing).
    static void ClearAndForgetPools() {
        for (auto& [key, pool] : Self::Instance()._pools)
            pool->Clear();
        Self::Instance()._pools.clear();
    }

    static TemplatePool<T>& PoolOf(const std::string& key) {
        auto& slot = Self::Instance()._pools[key];
        if (!slot) {
            slot = std::make_unique<TemplatePool<T>>();
            slot->Bind(key, nullptr, PoolMode::Stack, TemplatePool<T>::DEFAULT_MAXCAPACITY);
        }
        return *slot;
    }

    std::map<std::string, std::unique_ptr<TemplatePool<T>>> _pools;
};

}  // namespace Quillmoor::Pool
